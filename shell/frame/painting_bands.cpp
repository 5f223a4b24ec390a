#include "shell/frame/painting_bands.h"

#include "shell/frame/painting_thread.h"
#include "shell/frame/pixel_view.h"

#include <QPainter>
#include <cmath>

namespace {
// Below this many rows a second band saves less than it costs to start.
constexpr int SmallestBand = 160;

// The band a thread paints now, if it paints one.
struct Band {
    const QPaintDevice* device = nullptr;
    int first = 0;
};
thread_local Band current;

// A view of rows of `image`, sharing its pixels, at its pixel ratio.
QImage viewOfRows(const QImage& image, int first, int count)
{
    QImage rows = pixelView(image, QRect(0, first, image.width(), count));
    rows.setDevicePixelRatio(image.devicePixelRatio());
    return rows;
}

// The first row of the lower band: about `from` of the way down, where a
// whole logical row starts on a whole device row, so that the band's
// painter is moved by a whole number of pixels and paints each pixel as the
// whole picture's painter would. Zero if there is none.
int splitRow(const QImage& image, double from)
{
    const double ratio = image.devicePixelRatio();
    const int near = int(image.height() / ratio * from);
    for (int logical = near; logical > near - 16 && logical * ratio >= SmallestBand; --logical) {
        const double row = logical * ratio;
        if (row == std::floor(row) && image.height() - row >= SmallestBand)
            return int(row);
    }
    return 0;
}

void paintBand(QImage& band, int first, QColor ground, const std::function<void(QPainter&)>& paint)
{
    band.fill(ground);
    QPainter p(&band);
    p.translate(0, -first / band.devicePixelRatio());
    current = { &band, first };
    paint(p);
    current = {};
}
} // namespace

namespace PaintingBands {

void paint(QImage& image, QColor ground, const std::function<void(QPainter&)>& paint, double lowerFrom)
{
    // Below pixel ratio 2 a picture has little more than half the pixels,
    // and thin pens are drawn as hairlines, which Qt cuts at the device's
    // edge: a band's edge would move their dashes.
    const bool large = lowerFrom > 0 && image.devicePixelRatio() >= 2 && image.height() >= 2 * SmallestBand;
    const int split = large ? splitRow(image, lowerFrom) : 0;
    if (split == 0) {
        PaintingThread::run([&] {
            image.fill(ground);
            QPainter p(&image);
            paint(p);
        });
        return;
    }
    // The image made its own first: the bands paint on views of its pixels.
    image.bits();
    QImage upper = viewOfRows(image, 0, split);
    QImage lower = viewOfRows(image, split, image.height() - split);
    PaintingThread::runTogether(
        [&] { paintBand(upper, 0, ground, paint); }, [&] { paintBand(lower, split, ground, paint); });
}

Rows rowsOf(const QPainter& p)
{
    const QPaintDevice* device = p.device();
    if (!device)
        return {};
    return { device == current.device ? current.first : 0, device->height() };
}

QRect devicePixels(const QPainter& p)
{
    const QPaintDevice* device = p.device();
    return device ? QRect(0, 0, device->width(), device->height()) : QRect();
}

QRectF shownArea(const QPainter& p)
{
    const QRect pixels = devicePixels(p);
    bool invertible = false;
    const QTransform toUnits = p.deviceTransform().inverted(&invertible);
    if (pixels.isEmpty() || !invertible)
        return {};
    const QRectF shown = toUnits.mapRect(QRectF(pixels).adjusted(-1, -1, 1, 1));
    return p.hasClipping() ? shown.intersected(p.clipBoundingRect()) : shown;
}

bool reaches(const QPainter& p, const QRectF& reach)
{
    return shownArea(p).intersects(reach);
}

} // namespace PaintingBands
