#include "games/alien/alien_body.h"

#include <QtGlobal>

namespace Alien {

const QList<QLine> OutlineLines {
    // head
    { 360, 480, 2040, 480 },
    { 360, 480, 1395, 2040 },
    { 1010, 2040, 2040, 480 },
    // left ear
    { 360, 240, 360, 720 },
    { 120, 480, 360, 240 },
    { 120, 480, 360, 720 },
    // right ear
    { 2040, 240, 2040, 720 },
    { 2040, 720, 2295, 465 },
    { 2040, 240, 2280, 480 },
    // feelers
    { 915, 140, 915, 480 },
    { 1500, 140, 1500, 480 },
    // trunk
    { 240, 2040, 2160, 2040 },
    { 240, 2040, 1200, 3840 },
    { 2160, 2040, 1200, 3840 },
    // left arm
    { 0, 3600, 240, 2040 },
    { 480, 3600, 240, 2040 },
    { 0, 3600, 480, 3600 },
    // right arm
    { 2160, 2040, 1920, 3600 },
    { 2160, 2040, 2400, 3600 },
    { 1920, 3600, 2400, 3600 },
    // left hand
    { 0, 3960, 480, 3960 },
    { 240, 3600, 0, 3960 },
    { 240, 3600, 480, 3960 },
    // right hand
    { 1920, 3960, 2400, 3960 },
    { 1920, 3960, 2160, 3600 },
    { 2160, 3600, 2400, 3960 },
    // legs
    { 1080, 5400, 840, 3200 },
    { 600, 5400, 840, 3200 },
    { 1560, 3200, 1320, 5400 },
    { 1560, 3200, 1800, 5400 },
    // feet
    { 120, 5400, 1080, 5400 },
    { 120, 5040, 120, 5400 },
    { 120, 5040, 600, 5400 },
    { 1320, 5400, 2280, 5400 },
    { 2280, 5400, 2280, 5040 },
    { 1800, 5400, 2280, 5040 },
};

const std::array<QRect, 2> FeelerCircles { QRect(720, 30, 195, 195), QRect(1500, 30, 195, 195) };

const std::array<Triangle, 4> FeatureOutlines { {
    { QPoint(880, 960), QPoint(1090, 960), QPoint(985, 720) },
    { QPoint(1320, 960), QPoint(1530, 960), QPoint(1425, 720) },
    { QPoint(1105, 1080), QPoint(1315, 1080), QPoint(1210, 1220) },
    { QPoint(1085, 1320), QPoint(1325, 1320), QPoint(1205, 1500) },
} };

QList<Feature> featuresOver(int region)
{
    switch (region) {
    case 1:
        return { Mouth };
    case 5:
        return { LeftEye, RightEye, Nose, Mouth };
    case 9:
        return { Nose };
    case 14:
        return { LeftEye, RightEye };
    case 19:
        return { LeftEye };
    default:
        return {};
    }
}

unsigned featureColour(unsigned regionColour)
{
    return regionColour == 0 ? 0xFFFFFF : 0;
}

namespace {
// One span of a row: from `from` + fromSign × d to `to` + toSign × d.
struct Span {
    double from;
    int fromSign;
    double to;
    int toSign;
};

struct RegionShape {
    int firstRow;
    int lastRow;
    double step;
    std::array<Span, 2> spans;
    int spanCount;
    int turnRow; // the ears: d grows up to this row, then shrinks; 0 for none
};

const std::array<RegionShape, RegionCount> Shapes { {
    { 2055, 3810, 8, { { { 255, 1, 2160, -1 } } }, 1, 0 }, // trunk
    { 1335, 1485, 10.2, { { { 1090, 1, 1325, -1 } } }, 1, 0 }, // mouth
    { 2865, 3810, 8, { { { 685, 1, 1735, -1 } } }, 1, 0 }, // stomach
    { 2055, 3585, 2.2, { { { 2165, -1, 2165, 1 } } }, 1, 0 }, // arm, right of the picture
    { 1760, 2030, 10, { { { 1200, -1, 1200, 1 } } }, 1, 0 }, // neck
    { 500, 1715, 10, { { { 375, 1, 2040, -1 } } }, 1, 0 }, // face
    { 255, 705, 15, { { { 360, -1, 360, 0 } } }, 1, 480 }, // left ear
    { 3215, 5390, 1.6, { { { 840, -1, 840, 1 } } }, 1, 0 }, // left leg
    { 2055, 2850, 8, { { { 255, 1, 1115, -1 } } }, 1, 0 }, // shoulder
    { 1095, 1220, 10.5, { { { 1120, 1, 1315, -1 } } }, 1, 0 }, // nose
    { 2055, 2835, 10, { { { 1210, -1, 1210, 1 } } }, 1, 0 }, // chest
    { 3630, 3945, 10, { { { 245, -1, 245, 1 } } }, 1, 0 }, // left hand
    { 5070, 5390, 20, { { { 135, 0, 135, 1 }, { 2280, -1, 2280, 0 } } }, 2, 0 }, // feet
    { 3630, 3945, 10, { { { 245, -1, 245, 1 }, { 2165, -1, 2165, 1 } } }, 2, 0 }, // hands
    { 750, 945, 6.6, { { { 1000, -1, 1000, 1 }, { 1425, -1, 1440, 1 } } }, 2, 0 }, // eyes
    { 255, 705, 15, { { { 2055, 0, 2055, 1 } } }, 1, 480 }, // right ear
    { 2055, 3585, 2.2, { { { 245, -1, 245, 1 } } }, 1, 0 }, // arm, left of the picture
    { 3215, 5390, 1.6, { { { 1570, -1, 1570, 1 } } }, 1, 0 }, // right leg
    { 5070, 5390, 20, { { { 2280, -1, 2280, 0 } } }, 1, 0 }, // right foot
    { 750, 945, 6.6, { { { 1000, -1, 1000, 1 } } }, 1, 0 }, // left eye
} };
} // namespace

QList<QLineF> regionLines(int region)
{
    QList<QLineF> lines;
    if (region < 0 || region >= RegionCount)
        return lines;
    const RegionShape& shape = Shapes[size_t(region)];
    double d = 0;
    for (int y = shape.firstRow; y <= shape.lastRow; y += 15) {
        // The ears widen to their middle and narrow again below it.
        d += shape.turnRow != 0 && y > shape.turnRow ? -shape.step : shape.step;
        for (int i = 0; i < shape.spanCount; ++i) {
            const Span& s = shape.spans[size_t(i)];
            lines.append(QLineF(s.from + s.fromSign * d, y, s.to + s.toSign * d, y));
        }
    }
    return lines;
}

} // namespace Alien
