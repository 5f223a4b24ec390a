#pragma once

#include <QPainterPath>

class QPainter;

// A filled shape's outline moved outwards (`by` > 0) or inwards by `by`:
// the edges of the band a pen twice as wide, with bevelled corners, covers
// when it strokes the outline. Filling the shape grown in the pen's colour
// and then the shape shrunk in its own draws what filling and stroking it
// draw, for about half the cost: the stroke of a curved outline is worked
// out anew for every shape. Every subpath counts as closed; curves are
// moved in pieces, which for pens of a pixel or two strays far less than a
// pixel from the true offset.
QPainterPath movedOutline(const QPainterPath& outline, qreal by);

// The outline moved out and in by `by`: both at once, for a little less
// than each on its own.
struct Band {
    QPainterPath grown, shrunk;
};
Band band(const QPainterPath& outline, qreal by);

// Whether a pen this wide (in the painter's units) is wider than a device
// pixel on a painter that is scaled at most: such a pen is stroked by
// working out its outline, where the two fills pay. A thinner one is drawn
// by a cheap line of its own, which the fills would not match.
bool strokedAsOutline(const QPainter& p, qreal penWidth);
