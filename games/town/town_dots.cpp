#include "games/town/town_dots.h"

#include <QImage>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace TownDots {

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

} // namespace

void blendEllipse(QImage& image, QPointF centre, double rx, double ry, QRgb premultiplied, int samples)
{
    if (rx <= 0 || ry <= 0 || samples <= 0)
        return;
    const int left = qMax(0, int(std::floor(centre.x() - rx)));
    const int right = qMin(image.width() - 1, int(std::floor(centre.x() + rx)));
    const int top = qMax(0, int(std::floor(centre.y() - ry)));
    const int bottom = qMin(image.height() - 1, int(std::floor(centre.y() + ry)));
    if (left > right || top > bottom)
        return;
    // Each pixel row is cut into `samples` lines; on each line the ellipse
    // covers one span, whose share of every pixel it crosses is exact. The
    // pixels a span covers whole are counted as a step up and a step down.
    const int width = right - left + 1;
    QVarLengthArray<double, 64> steps(width + 1);
    QVarLengthArray<double, 64> cover(width);
    for (int y = top; y <= bottom; ++y) {
        std::fill(steps.begin(), steps.end(), 0.0);
        std::fill(cover.begin(), cover.end(), 0.0);
        for (int j = 0; j < samples; ++j) {
            const double dy = (y + (j + 0.5) / samples - centre.y()) / ry;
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
        double whole = 0;
        for (int x = 0; x < width; ++x) {
            whole += steps[x];
            cover[x] += whole;
        }
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y)) + left;
        for (qsizetype i = 0; i < cover.size(); ++i) {
            const uint coverage = uint(cover[i] * 255 / samples + 0.5);
            if (coverage == 0)
                continue;
            const QRgb source = coverage >= 255 ? premultiplied : byteMul(premultiplied, coverage);
            line[i] = source + byteMul(line[i], 255 - qAlpha(source));
        }
    }
}

} // namespace TownDots
