/*
 * Paints one path at many places by copying ready-made images of it. The constructor keeps the
 * painter's device transform, renders through its linear part alone, and sizes one tile to the
 * transformed shape's bounds plus the pen's width and a margin. Tiles are made lazily, one per
 * sub-pixel offset, steps × steps in all. drawAt switches the painter to device pixels, maps each
 * place there, splits it into a whole pixel and a step, and copies that step's tile.
 */
#include "shell/frame/stamp.h"

#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

Stamp::Stamp(const QPainter& p, const QPainterPath& shape, const QPen& pen, const QBrush& brush, int steps)
    : m_shape(shape)
    , m_pen(pen)
    , m_brush(brush)
    , m_steps(qMax(1, steps))
    , m_device(p.deviceTransform())
{
    m_linear = QTransform(m_device.m11(), m_device.m12(), m_device.m21(), m_device.m22(), 0, 0);
    // The largest absolute row sum bounds how far the transform can stretch the pen's width in any
    // direction.
    const double scale = qMax(qAbs(m_device.m11()) + qAbs(m_device.m21()), qAbs(m_device.m12()) + qAbs(m_device.m22()));
    const int margin = (pen.style() == Qt::NoPen ? 0 : qCeil(pen.widthF() * scale)) + 2;
    const QRect box = m_linear.map(shape).boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    m_origin = -box.topLeft();
    m_size = box.size();
    m_tiles.resize(m_steps * m_steps);
}

const QImage& Stamp::tile(int stepX, int stepY)
{
    QImage& made = m_tiles[stepY * m_steps + stepX];
    if (made.isNull()) {
        made = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
        made.fill(Qt::transparent);
        QPainter tp(&made);
        tp.setRenderHint(QPainter::Antialiasing);
        tp.setTransform(m_linear
            * QTransform::fromTranslate(
                m_origin.x() + double(stepX) / m_steps, m_origin.y() + double(stepY) / m_steps));
        tp.setPen(m_pen);
        tp.setBrush(m_brush);
        tp.drawPath(m_shape);
    }
    return made;
}

void Stamp::drawAt(QPainter& p, const QList<QPointF>& places)
{
    // Drawn in the device's pixels: a copy one to one costs least.
    const double ratio = p.device()->devicePixelRatioF();
    p.save();
    p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    // One to one, nothing to smooth: the plain copy is the quickest.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QPointF& place : places) {
        const QPointF at = m_device.map(place);
        const int x = qRound(at.x() * m_steps);
        const int y = qRound(at.y() * m_steps);
        // Floor division, so that negative places round down too: with steps 4 and a place at
        // -0.75 px, x is -3, pixelX is -1 and the step is 1, giving -1 + 1/4.
        const int pixelX = x >= 0 ? x / m_steps : -((-x + m_steps - 1) / m_steps);
        const int pixelY = y >= 0 ? y / m_steps : -((-y + m_steps - 1) / m_steps);
        p.drawImage(QPoint(pixelX, pixelY) - m_origin, tile(x - pixelX * m_steps, y - pixelY * m_steps));
    }
    p.restore();
}

QPainterPath diamondShape(qreal halfWidth, qreal halfHeight)
{
    QPainterPath diamond;
    diamond.moveTo(0, -halfHeight);
    diamond.lineTo(halfWidth, 0);
    diamond.lineTo(0, halfHeight);
    diamond.lineTo(-halfWidth, 0);
    diamond.closeSubpath();
    return diamond;
}
