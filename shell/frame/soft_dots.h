#pragma once

#include <QColor>
#include <QPointF>
#include <QRgb>

class QImage;
class QPainter;

// Small soft-edged ellipses of one colour blended straight into an image, as
// the painter would fill them: for hundreds of small dots (tufts in grass,
// the petals of a meadow) the painter's own set-up for each shape costs many
// times the blending.
namespace SoftDots {

// Blends the ellipse (in the image's pixels) into an image of premultiplied
// pixels. Each pixel row is looked at on `samples` lines across it; a pixel's
// cover is the share of those lines' length inside the ellipse.
void blendEllipse(QImage& image, QPointF centre, double rx, double ry, QRgb premultiplied, int samples);

// Fills the ellipse, given in the painter's coordinates, with `colour`:
// blended straight into the painter's image where nothing the painter holds
// (a clip, a turned matrix, opacity, another way of compositing) would change
// the result, else filled by the painter.
void fillEllipse(QPainter& p, QPointF centre, double rx, double ry, const QColor& colour);

} // namespace SoftDots
