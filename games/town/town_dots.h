#pragma once

#include <QPointF>
#include <QRgb>

class QImage;

// Small soft-edged ellipses of one colour blended straight into an image, as
// the painter would fill them: for the hundreds of tufts in the town's grass
// the painter's own set-up for each shape cost many times the blending.
namespace TownDots {

// Blends the ellipse (in the image's pixels) into an image of premultiplied
// pixels. Each pixel row is looked at on `samples` lines across it; a pixel's
// cover is the share of those lines' length inside the ellipse.
void blendEllipse(QImage& image, QPointF centre, double rx, double ry, QRgb premultiplied, int samples);

} // namespace TownDots
