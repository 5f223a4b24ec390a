#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QTransform>

class QPainter;

namespace AlienScene {

// A soft round glow in the painter's coordinates, fading from the colour at
// its centre to nothing at the radius, as a radial gradient paints it. Its
// centre is moved to the nearest corner of a device pixel (at most half a
// pixel, which such a glow does not show), where its four quarters mirror
// each other.
void paintGlow(QPainter& p, QPointF centre, double radius, QColor colour);

// One glow worked out once for the painter as it now stands and drawn at
// many places (in the painter's coordinates), as paintGlow() draws it at
// each: working it out costs several times as much as drawing it.
class Glow {
public:
    Glow(const QPainter& p, double radius, QColor colour);
    void drawAt(QPainter& p, QPointF centre) const;

private:
    QTransform m_device;
    QSize m_half; // device pixels from the centre to the picture's edge
    QImage m_picture;
};

} // namespace AlienScene
