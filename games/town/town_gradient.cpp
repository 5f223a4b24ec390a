#include "games/town/town_gradient.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace TownGradient {

bool fillRows(QImage& image, const QRect& pixels, const QBrush& brush)
{
    const auto* linear
        = brush.style() == Qt::LinearGradientPattern ? static_cast<const QLinearGradient*>(brush.gradient()) : nullptr;
    const bool inverts = brush.transform().isInvertible();
    const QTransform inverse = brush.transform().inverted();
    // How far along the gradient a step right and a step down go.
    const QPointF d = linear ? linear->finalStop() - linear->start() : QPointF();
    const double right = inverse.m11() * d.x() + inverse.m12() * d.y();
    const double down = inverse.m21() * d.x() + inverse.m22() * d.y();
    const QGradientStops stops = linear ? linear->stops() : QGradientStops();
    const bool opaque
        = std::all_of(stops.begin(), stops.end(), [](const QGradientStop& stop) { return stop.second.alpha() == 255; });
    if (!linear || !opaque || !inverts || right == 0 || image.depth() != 32 || inverse.type() > QTransform::TxShear)
        return false;
    const QRect box = pixels & image.rect();
    if (box.isEmpty())
        return true;
    // Row y is the top row moved left by this many pixels for each row down.
    const double slope = down / right;
    const auto shift = [&](int y) { return int(std::lround((y - box.top()) * slope)); };
    const int first = std::min(shift(box.top()), shift(box.bottom()));
    const int last = std::max(shift(box.top()), shift(box.bottom()));
    // The top row, long enough for every row's part of it.
    QImage row(box.width() + last - first, 1, image.format());
    {
        QPainter p(&row);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        QBrush moved = brush;
        moved.setTransform(brush.transform() * QTransform::fromTranslate(-(box.left() + first), -box.top()));
        p.fillRect(row.rect(), moved);
    }
    const uchar* source = row.constScanLine(0);
    const size_t bytes = size_t(box.width()) * 4;
    for (int y = box.top(); y <= box.bottom(); ++y)
        std::memcpy(image.scanLine(y) + size_t(box.left()) * 4, source + size_t(shift(y) - first) * 4, bytes);
    return true;
}

} // namespace TownGradient
