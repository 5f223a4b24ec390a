#pragma once

#include <QBrush>
#include <QRect>

class QImage;

// A wide linear gradient filled row by row from one painted row. Along any
// line of the gradient's colour the colour stays the same, so every row of a
// rectangle is the row above moved sideways: the painter works out one long
// row, and each row is a copy of part of it. For the town's grass this costs
// a tenth of the painter's own fill, within a level of its colours.
namespace TownGradient {

// Fills the whole pixels `pixels` of an image with an opaque linear gradient
// brush whose transform maps the gradient to the image's pixels, as
// QPainter::fillRect(QRectF(pixels), brush) would. Other brushes, and a
// gradient that does not change along a row, are left to the painter: then
// it returns false and leaves the image alone.
bool fillRows(QImage& image, const QRect& pixels, const QBrush& brush);

} // namespace TownGradient
