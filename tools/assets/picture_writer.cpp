/*
 * Maps a file ending to a Qt image format and encodes a picture asset in it. encode() checks in
 * turn for a known ending, for animation (GIF only, handed to GifWriter), for a paint function and
 * for a non-null image. Still GIFs also go to GifWriter, and the rest to a QImageWriter writing
 * into memory. Each failure returns an empty array with the reason set in *error, so error must
 * point somewhere.
 */
#include "picture_writer.h"

#include "gif_writer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace PictureWriter {

QByteArray formatOf(const QString& file)
{
    // The ending is lowercased, so "A.PNG" gives "png". Both "jpg" and "jpeg" map to "jpeg", and
    // any other ending gives an empty format.
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == u"jpg"_s || suffix == u"jpeg"_s)
        return "jpeg";
    if (suffix == u"gif"_s || suffix == u"png"_s || suffix == u"bmp"_s || suffix == u"ico"_s)
        return suffix.toLatin1();
    return {};
}

QByteArray encode(const PictureAsset& picture, QString* error)
{
    const QByteArray format = formatOf(picture.file);
    if (format.isEmpty()) {
        *error = u"the ending names no picture format (gif, jpg, png, bmp, ico)"_s;
        return {};
    }
    if (picture.isAnimated()) {
        if (format != "gif") {
            *error = u"only a GIF can be animated"_s;
            return {};
        }
        return GifWriter::animation(picture.animate(), error);
    }
    if (!picture.paint) {
        *error = u"nothing paints the picture"_s;
        return {};
    }
    QImage image = picture.paint();
    if (image.isNull()) {
        *error = u"the picture is empty"_s;
        return {};
    }
    if (format == "gif")
        return GifWriter::still(image, error);
    if (format == "jpeg" || format == "bmp") {
        // These formats know no transparency: what shows through is white.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = flat;
    }
    // ICO is not flattened, so it keeps its alpha. Only its size is checked here.
    if (format == "ico" && (image.width() > 256 || image.height() > 256)) {
        *error = u"an icon is at most 256 pixels wide and high"_s;
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (format == "jpeg")
        writer.setQuality(92);
    if (!writer.write(image)) {
        *error = writer.errorString();
        return {};
    }
    return bytes;
}

} // namespace PictureWriter
