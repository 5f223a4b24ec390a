#pragma once

#include <QPainter>
#include <QPainterPath>

// Draws in the device's own pixels. When the painter's matrix scales (a
// pixel ratio of 2, a zoomed scene), it cuts every curve it fills into far
// more pieces than a pixel needs: a small circle then costs eight times what
// it costs unscaled. A shape mapped to device pixels and filled while this
// lives is cut as finely as the pixels need, and looks the same.
class DevicePixels {
public:
    explicit DevicePixels(QPainter& p);
    ~DevicePixels();
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

    // Fills a path or an ellipse given in the painter's own units; a
    // gradient of the brush is in those units, too.
    void fillPath(const QPainterPath& path, const QBrush& brush);
    void fillEllipse(const QPointF& centre, qreal rx, qreal ry, const QBrush& brush);

private:
    QPainter& m_painter;
    QTransform m_device;
};
