#pragma once

#include <QBrush>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

class QPainter;

// One small shape painted at many places of a picture. It is drawn on the
// device's own pixels once for each fraction of a pixel its places fall on,
// and copied to each place: filling or stroking every copy anew costs the
// rasteriser's set-up each time, which for a wallpaper of small shapes is
// most of the picture. With `steps` fractions a side, a copy lies at most
// half a step from where the shape itself would be drawn.
class Stamp {
public:
    // The shape in the painter's coordinates round the origin, filled with
    // the brush and outlined with the pen as the painter now stands.
    Stamp(const QPainter& p, const QPainterPath& shape, const QPen& pen, const QBrush& brush, int steps = 4);

    // Draws the shape with its origin at each place, in the painter's
    // coordinates.
    void drawAt(QPainter& p, const QList<QPointF>& places);

private:
    const QImage& tile(int stepX, int stepY);

    QPainterPath m_shape;
    QPen m_pen;
    QBrush m_brush;
    int m_steps;
    QTransform m_device;
    QTransform m_linear;
    QPoint m_origin; // where the shape's origin lies in a tile, at step 0
    QSize m_size;
    QList<QImage> m_tiles;
};

// A diamond round the origin, as wallpapers repeat it.
QPainterPath diamondShape(qreal halfWidth, qreal halfHeight);
