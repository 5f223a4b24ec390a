#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>

// A picture of one colour for a test to paint on: `size` in the painter's
// pixels at the pixel ratio `ratio`.
inline QImage groundPicture(QSizeF size, QColor colour, qreal ratio = 1)
{
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(colour);
    return image;
}
