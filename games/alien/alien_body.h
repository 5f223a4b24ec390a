#pragma once

#include <QLine>
#include <QLineF>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

// "Zwengi" as the line figure on Body: the white outline, and the regions
// inside it that are filled row by row in the body colour or the ache
// colour. Coordinates in twips inside Body.
namespace Alien {

// Body, the drawing area the figure stands on, in twips.
constexpr QSize BodySize { 2415, 5415 };

constexpr unsigned BodyColour = 0x00FF00; // #RRGGBB: light green
constexpr unsigned AcheColour = 0xFF0000; // light red
constexpr int RegionCount = 20; // 0..19
constexpr int RestoredRegions = 18; // 0..17 are painted green to restore him

// The white outline and the two circles at the tips of his feelers.
extern const QList<QLine> OutlineLines;
extern const std::array<QRect, 2> FeelerCircles;

// The face's features, each a triangle drawn closed over a painted region.
enum Feature { LeftEye, RightEye, Nose, Mouth };
using Triangle = std::array<QPoint, 3>;
extern const std::array<Triangle, 4> FeatureOutlines;
// The features drawn again after a region is painted, so that painting the
// face keeps its eyes, nose and mouth.
QList<Feature> featuresOver(int region);
// The features are black, and white on a face painted black.
unsigned featureColour(unsigned regionColour);

// The rows that fill a region: one horizontal line every 15 twips, two for
// the regions of a pair (both feet, both hands, both eyes).
QList<QLineF> regionLines(int region);

} // namespace Alien
