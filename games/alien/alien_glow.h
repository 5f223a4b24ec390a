#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace AlienScene {

// A soft round glow in the painter's coordinates, fading from the colour at
// its centre to nothing at the radius, as a radial gradient paints it. Its
// centre is moved to the nearest corner of a device pixel (at most half a
// pixel, which such a glow does not show), where its four quarters mirror
// each other.
void paintGlow(QPainter& p, QPointF centre, double radius, QColor colour);

} // namespace AlienScene
