/*
 * Encodes QImages as GIF bytes in memory with giflib. reduceColours counts the opaque colours of a
 * frame; when there are more than the limit, it groups them by median cut and lets each group's
 * commonest colour stand for the whole group. writeFrame turns that palette into a local colour
 * map with a slot for transparency, then writes the frame's control block, image descriptor and
 * rows. write opens the encoder on a QByteArray and writes the screen descriptor, the optional
 * loop block and then every frame at the first frame's size. It returns the bytes only after the
 * file has closed without error.
 */
#include "gif_writer.h"

#include <QHash>
#include <algorithm>
#include <gif_lib.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace GifWriter {
namespace {

// An opaque colour, alpha forced to full, and the number of pixels that have it.
struct ColourCount {
    QRgb colour;
    int count;
};

// Index 0 is red, 1 is green and any other value is blue.
int channel(QRgb colour, int which)
{
    return which == 0 ? qRed(colour) : which == 1 ? qGreen(colour) : qBlue(colour);
}

// A box of the colour space, split at its weighted median along its widest
// channel until there are as many boxes as palette places.
struct Box {
    QList<ColourCount> colours;
    // Pixel count of all colours in the box; medianCut sums it again for each new box after a
    // split.
    int total = 0;

    // Returns the channel whose lowest and highest values lie furthest apart and stores that
    // spread in range; a tie keeps the earlier channel, since only a strictly larger spread
    // replaces it. With no colours each channel gives 0 - 255 = -255, which never beats the
    // starting -1, so channel 0 and range -1 come back.
    int widest(int* range) const
    {
        int best = 0;
        *range = -1;
        for (int which = 0; which < 3; ++which) {
            int low = 255, high = 0;
            for (const ColourCount& c : colours) {
                low = std::min(low, channel(c.colour, which));
                high = std::max(high, channel(c.colour, which));
            }
            if (high - low > *range) {
                *range = high - low;
                best = which;
            }
        }
        return best;
    }
};

// Starts from one box holding every colour and splits until there are as many boxes as asked or no
// box has two colours left, so fewer boxes than asked can come back.
QList<Box> medianCut(QList<ColourCount> colours, int boxes)
{
    Box all { std::move(colours), 0 };
    for (const ColourCount& c : all.colours)
        all.total += c.count;
    QList<Box> result { all };
    while (result.size() < boxes) {
        // Split the box with the most pixels that still holds two colours.
        int chosen = -1;
        for (int i = 0; i < result.size(); ++i)
            if (result[i].colours.size() > 1 && (chosen < 0 || result[i].total > result[chosen].total))
                chosen = i;
        if (chosen < 0)
            break;
        Box box = result.takeAt(chosen);
        int range = 0;
        const int which = box.widest(&range);
        std::sort(box.colours.begin(), box.colours.end(), [which](const ColourCount& a, const ColourCount& b) {
            return channel(a.colour, which) < channel(b.colour, which);
        });
        int seen = 0;
        qsizetype split = 1;
        // Adds pixel counts along the sorted colours and splits after the first colour whose
        // running sum reaches half the box; stopping one before the end keeps the high box
        // non-empty. Example: counts 1, 1, 8 with total 10 never reach half, so split ends at 2,
        // giving {1, 1} and {8}; counts 8, 1, 1 reach 16 >= 10 at once, giving {8} and {1, 1}.
        for (qsizetype i = 0; i < box.colours.size() - 1; ++i) {
            seen += box.colours[i].count;
            split = i + 1;
            if (seen * 2 >= box.total)
                break;
        }
        Box low { box.colours.mid(0, split), 0 }, high { box.colours.mid(split), 0 };
        for (const ColourCount& c : low.colours)
            low.total += c.count;
        for (const ColourCount& c : high.colours)
            high.total += c.count;
        result << low << high;
    }
    return result;
}

// Alpha 128 or above keeps the pixel; anything lower becomes transparent.
bool isOpaque(QRgb pixel)
{
    return qAlpha(pixel) >= 128;
}

// Output callback for EGifOpen: appends each chunk giflib writes to the QByteArray given as user
// data and reports all of it as written.
int writeToBuffer(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// Lets an early return close the encoder through GifFile; the close error is ignored on that path.
struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

bool writeFrame(GifFileType* gif, const QImage& image, int delayMs, bool animated, QString* error)
{
    // At most 255 colours, so the transparent index can take the 256th place of the largest colour
    // map.
    const Palette palette = reduceColours(image, 255);
    // The transparent index is the first slot after the palette colours.
    const int transparent = int(palette.colours.size());
    const bool hasTransparency
        = std::any_of(palette.indexes.cbegin(), palette.indexes.cend(), [](int i) { return i < 0; });
    // GIF colour maps need a power-of-two size from 2 upwards; e.g. 200 colours plus transparency
    // is 201 and gives 256, while 3 colours without transparency give 4. Unused slots stay black.
    int mapSize = 2;
    while (mapSize < transparent + (hasTransparency ? 1 : 0))
        mapSize *= 2;
    std::vector<GifColorType> colours(mapSize, GifColorType { 0, 0, 0 });
    for (int i = 0; i < palette.colours.size(); ++i)
        colours[i] = { GifByteType(qRed(palette.colours[i])), GifByteType(qGreen(palette.colours[i])),
            GifByteType(qBlue(palette.colours[i])) };
    std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(mapSize, colours.data()));

    // A graphics control extension is written only when it carries something: a frame delay or a
    // transparent index.
    if (animated || hasTransparency) {
        GraphicsControlBlock control {};
        // Each frame is whole; clearing to the background before the next
        // keeps transparent corners from showing the frame before.
        control.DisposalMode = animated ? DISPOSE_BACKGROUND : DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        // GIF delays count hundredths of a second; delayMs is rounded to the nearest with a floor
        // of 2, e.g. 84 ms gives (84 + 5) / 10 = 8, while 10 ms gives 1, which is raised to 2.
        control.DelayTime = animated ? std::max(2, (delayMs + 5) / 10) : 0;
        control.TransparentColor = hasTransparency ? transparent : NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_ERROR) {
            *error = QString::fromLatin1(GifErrorString(gif->Error));
            return false;
        }
    }
    // Each frame covers the whole screen from the top-left corner, is not interlaced and brings
    // its own local colour map.
    if (EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, map.get()) == GIF_ERROR) {
        *error = QString::fromLatin1(GifErrorString(gif->Error));
        return false;
    }
    std::vector<GifPixelType> row(image.width());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Indexes are stored row by row, so pixel (x, y) sits at y * width + x; -1 marks a
            // transparent pixel.
            const int index = palette.indexes[y * image.width() + x];
            row[x] = GifPixelType(index < 0 ? transparent : index);
        }
        if (EGifPutLine(gif, row.data(), image.width()) == GIF_ERROR) {
            *error = QString::fromLatin1(GifErrorString(gif->Error));
            return false;
        }
    }
    return true;
}

QByteArray write(const QList<PictureFrame>& frames, bool animated, bool loops, QString* error)
{
    // Only the first frame is checked; its size sets the screen for every frame.
    if (frames.isEmpty() || frames[0].image.isNull()) {
        *error = u"the picture is empty"_s;
        return {};
    }
    const QSize size = frames[0].image.size();
    QByteArray bytes;
    int openError = 0;
    // The encoder is owned by GifFile, so each early return below closes it.
    GifFile gif(EGifOpen(&bytes, writeToBuffer, &openError));
    if (!gif) {
        *error = QString::fromLatin1(GifErrorString(openError));
        return {};
    }
    // Asks giflib for the GIF89 header, the version that extension blocks belong to.
    EGifSetGifVersion(gif.get(), true);
    // A screen of the first frame's size with colour resolution 8, background index 0 and no
    // global colour map, since every frame carries its own.
    if (EGifPutScreenDesc(gif.get(), size.width(), size.height(), 8, 0, nullptr) == GIF_ERROR) {
        *error = QString::fromLatin1(GifErrorString(gif->Error));
        return {};
    }
    if (animated && loops) {
        // The "NETSCAPE2.0" application block: repeat for ever.
        static const char application[] = "NETSCAPE2.0";
        const GifByteType repeat[] = { 1, 0, 0 };
        if (EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE) == GIF_ERROR
            || EGifPutExtensionBlock(gif.get(), 11, application) == GIF_ERROR
            || EGifPutExtensionBlock(gif.get(), 3, repeat) == GIF_ERROR
            || EGifPutExtensionTrailer(gif.get()) == GIF_ERROR) {
            *error = QString::fromLatin1(GifErrorString(gif->Error));
            return {};
        }
    }
    for (const PictureFrame& frame : frames) {
        // ARGB32 is needed because reduceColours and the row loop read pixels as QRgb; a frame of
        // another size is stretched to the screen size, ignoring its aspect ratio.
        QImage image = frame.image.convertToFormat(QImage::Format_ARGB32);
        if (image.size() != size)
            image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!writeFrame(gif.get(), image, frame.delayMs, animated, error))
            return {};
    }
    int closeError = 0;
    // release() hands the handle over so the deleter does not close it a second time; the file is
    // only complete once closed, so a failed close also discards the bytes.
    if (EGifCloseFile(gif.release(), &closeError) == GIF_ERROR) {
        *error = QString::fromLatin1(GifErrorString(closeError));
        return {};
    }
    return bytes;
}
} // namespace

Palette reduceColours(const QImage& source, int maxColours)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (isOpaque(line[x]))
                ++counts[line[x] | 0xff000000];
    }
    QList<ColourCount> colours;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        colours.append({ it.key(), it.value() });
    // A fixed order, so the same picture always gives the same file.
    std::sort(colours.begin(), colours.end(), [](const ColourCount& a, const ColourCount& b) {
        // Most frequent first, ties broken by colour value, because QHash iteration order is not
        // fixed.
        return a.count != b.count ? a.count > b.count : a.colour < b.colour;
    });

    Palette palette;
    QHash<QRgb, int> indexOf;
    // With few enough colours each one gets its own slot in order of frequency, so none is
    // changed.
    if (colours.size() <= maxColours) {
        for (const ColourCount& c : colours) {
            indexOf.insert(c.colour, int(palette.colours.size()));
            palette.colours.append(c.colour);
        }
    } else {
        // Every colour of a box maps to the same slot, and the box's commonest colour fills it;
        // max_element keeps the first of equally common colours.
        for (const Box& box : medianCut(colours, maxColours)) {
            const auto commonest = std::max_element(box.colours.cbegin(), box.colours.cend(),
                [](const ColourCount& a, const ColourCount& b) { return a.count < b.count; });
            for (const ColourCount& c : box.colours)
                indexOf.insert(c.colour, int(palette.colours.size()));
            palette.colours.append(commonest->colour);
        }
    }
    palette.indexes.reserve(qsizetype(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            palette.indexes.append(isOpaque(line[x]) ? indexOf.value(line[x] | 0xff000000) : -1);
    }
    return palette;
}

QByteArray still(const QImage& image, QString* error)
{
    // A single frame with no delay, not animated and not looping; it gets a control block only
    // when it has transparent pixels.
    return write({ PictureFrame { image, 0 } }, false, false, error);
}

QByteArray animation(const Animation& animation, QString* error)
{
    // Fewer than two frames are refused with a message and no bytes.
    if (animation.frames.size() < 2) {
        *error = u"an animation needs at least two frames"_s;
        return {};
    }
    return write(animation.frames, true, animation.loops, error);
}

} // namespace GifWriter
