#include "shell/frame/device_pixels.h"

DevicePixels::DevicePixels(QPainter& p)
    : m_painter(p)
    , m_device(p.deviceTransform())
{
    p.save();
    // The world matrix that, with the device's own scale, maps to pixels one to one.
    p.setWorldTransform(m_device.inverted() * p.worldTransform());
}

DevicePixels::~DevicePixels()
{
    m_painter.restore();
}

void DevicePixels::fillPath(const QPainterPath& path, const QBrush& brush)
{
    QBrush mapped = brush;
    mapped.setTransform(brush.transform() * m_device);
    m_painter.fillPath(m_device.map(path), mapped);
}

void DevicePixels::fillEllipse(const QPointF& centre, qreal rx, qreal ry, const QBrush& brush)
{
    QPainterPath ellipse;
    ellipse.addEllipse(centre, rx, ry);
    fillPath(ellipse, brush);
}
