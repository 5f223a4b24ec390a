#include "shell/frame/soft_dots.h"

#include "shell/frame/pixel_view.h"

#include <QImage>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace SoftDots {

namespace {

// x * a / 255 on each of the four bytes at once, rounded as the painter does.
QRgb byteMul(QRgb x, uint a)
{
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// The pixels of an image, written in place.
struct Pixels {
    uchar* bits;
    int width;
    int height;
    qsizetype bytesPerLine;
};

// An image of its own: written after it is made its own copy, if shared.
Pixels pixelsOf(QImage& image)
{
    uchar* bits = image.bits();
    return { bits, image.width(), image.height(), image.bytesPerLine() };
}

// The lines a pixel row is looked at on, in rows: with eight, a dot's soft
// edge is within a level or two of the true ellipse's cover.
constexpr int FillSamples = 8;

void blend(const Pixels& image, QPointF centre, double rx, double ry, QRgb premultiplied, int samples)
{
    if (!(rx > 0) || !(ry > 0) || samples <= 0)
        return;
    const int left = qMax(0, int(std::floor(centre.x() - rx)));
    const int right = qMin(image.width - 1, int(std::floor(centre.x() + rx)));
    const int top = qMax(0, int(std::floor(centre.y() - ry)));
    const int bottom = qMin(image.height - 1, int(std::floor(centre.y() + ry)));
    if (left > right || top > bottom)
        return;
    // Each pixel row is cut into `samples` lines; on each line the ellipse
    // covers one span, whose share of every pixel it crosses is exact. The
    // pixels a span covers whole are counted as a step up and a step down.
    const int width = right - left + 1;
    const double perRadius = 1 / ry;
    const double levelsPerLine = 255.0 / samples;
    QVarLengthArray<double, 16> across(samples);
    for (int j = 0; j < samples; ++j)
        across[j] = (j + 0.5) / samples - centre.y();
    QVarLengthArray<double, 64> steps(width + 1);
    QVarLengthArray<double, 64> cover(width);
    for (int y = top; y <= bottom; ++y) {
        std::fill(steps.begin(), steps.end(), 0.0);
        std::fill(cover.begin(), cover.end(), 0.0);
        for (int j = 0; j < samples; ++j) {
            const double dy = (y + across[j]) * perRadius;
            if (dy * dy >= 1)
                continue;
            const double half = rx * std::sqrt(1 - dy * dy);
            const double from = qMax(double(left), centre.x() - half) - left;
            const double to = qMin(double(right + 1), centre.x() + half) - left;
            if (to <= from)
                continue;
            const int first = int(from), last = int(to);
            if (first == last || last >= width) {
                cover[first] += qMin(to, first + 1.0) - from;
                if (last > first && last < width)
                    cover[last] += to - last;
                for (int x = first + 1; x < qMin(last, width); ++x)
                    cover[x] += 1;
                continue;
            }
            cover[first] += first + 1 - from;
            cover[last] += to - last;
            steps[first + 1] += 1;
            steps[last] -= 1;
        }
        QRgb* line = reinterpret_cast<QRgb*>(image.bits + y * image.bytesPerLine) + left;
        double whole = 0;
        for (int x = 0; x < width; ++x) {
            whole += steps[x];
            const uint coverage = uint((cover[x] + whole) * levelsPerLine + 0.5);
            if (coverage == 0)
                continue;
            const QRgb source = coverage >= 255 ? premultiplied : byteMul(premultiplied, coverage);
            line[x] = source + byteMul(line[x], 255 - qAlpha(source));
        }
    }
}

} // namespace

void blendEllipse(QImage& image, QPointF centre, double rx, double ry, QRgb premultiplied, int samples)
{
    blend(pixelsOf(image), centre, rx, ry, premultiplied, samples);
}

void fillEllipse(QPainter& p, QPointF centre, double rx, double ry, const QColor& colour)
{
    const QPaintDevice* device = p.device();
    const QTransform t = p.deviceTransform();
    const QImage* image
        = device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device) : nullptr;
    const bool direct = image
        && (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied)
        && !p.hasClipping() && p.opacity() == 1 && p.compositionMode() == QPainter::CompositionMode_SourceOver
        && p.testRenderHint(QPainter::Antialiasing) && t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0;
    if (direct) {
        // The painter's own pixels, not a copy of them.
        QImage pixels = pixelView(*image, image->rect());
        blend(pixelsOf(pixels), t.map(centre), rx * t.m11(), ry * t.m22(), qPremultiply(colour.rgba()), FillSamples);
        return;
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, rx, ry);
    p.restore();
}

} // namespace SoftDots
