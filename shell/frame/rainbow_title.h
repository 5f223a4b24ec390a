#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// A title in bold round letters, each in a colour of the rainbow with a white
// rim, bobbing a little up and down.
namespace RainbowTitle {
void paint(QPainter& p, const QRectF& box, const QString& title, int pixelSize);
} // namespace RainbowTitle
