#include "games/tour/tour_scene.h"

#include "games/tour/tour_map.h"
#include "games/tour/tour_outlines.h"
#include "games/tour/tour_rules.h"
#include "shell/frame/emoji.h"
#include "shell/frame/painting_bands.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace TourScene {

namespace {

const QColor Sea(120, 196, 232);
const QColor DeepSea(70, 150, 210);
const QColor Neighbour(236, 230, 206);
const QColor Land(178, 222, 132);
const QColor LandSouth(156, 206, 110);
const QColor Border(70, 120, 60);
const QColor River(64, 150, 220);

// A font for text painted in twips: its height in twips (a point is 20).
QFont twipsFont(const QString& family, int heightTw, bool bold)
{
    QFont font(family);
    font.setPixelSize(heightTw);
    font.setBold(bold);
    return font;
}

QPointF bikeCentre(int square)
{
    const QPoint bike = Tour::Squares[size_t(square)].bike;
    return QPointF(bike.x() + 120, bike.y() + 120);
}

QPainterPath smoothPath(const QPolygonF& points, bool closed)
{
    // Through the midpoints, each corner a gentle curve: a coast, not a fence.
    QPainterPath path;
    const qsizetype n = points.size();
    if (n < 3) {
        path.addPolygon(points);
        return path;
    }
    auto mid = [&](qsizetype i) { return (points[i % n] + points[(i + 1) % n]) / 2; };
    if (closed) {
        path.moveTo(mid(0));
        for (qsizetype i = 1; i <= n; ++i)
            path.quadTo(points[i % n], mid(i));
        path.closeSubpath();
    } else {
        path.moveTo(points.first());
        for (qsizetype i = 1; i < n - 1; ++i)
            path.quadTo(points[i], mid(i));
        path.lineTo(points.last());
    }
    return path;
}

// Whether a shape within `box` can leave a mark inside `area` once clipped
// to it: the margin holds a pen's half width and the clip's soft edge even
// at the largest zoom.
bool mayTouch(const QPainterPath& area, const QRectF& box)
{
    constexpr double Margin = 60;
    return area.intersects(box.adjusted(-Margin, -Margin, Margin, Margin));
}

// The boxes of the little waves scattered over the top of the map that show
// on one sea: the others would be clipped away whole, and each one drawn
// costs as much clipped away as seen.
QList<QRectF> wavesOn(const QPainterPath& sea)
{
    QList<QRectF> boxes;
    QRandomGenerator waves(11);
    for (int i = 0; i < 70; ++i) {
        const QPointF at(waves.bounded(7200.0), waves.bounded(2000.0));
        for (const QRectF& wave : { QRectF(at, QSizeF(110, 50)), QRectF(at + QPointF(100, 0), QSizeF(110, 50)) })
            if (mayTouch(sea, wave))
                boxes.append(wave);
    }
    return boxes;
}

// Whether the painter draws a pen this wide as a hairline, as it does where
// the pen is at most a pixel wide: its thin line then has dashes and caps of
// its own, which kept outlines would not match.
bool drawnAsHairline(const QPainter& p, double width)
{
    const QTransform t = p.deviceTransform();
    return width * std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22())) <= 1;
}

void fillAll(QPainter& p, const QList<QPainterPath>& shapes, const QBrush& brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    for (const QPainterPath& shape : shapes)
        p.drawPath(shape);
}

// Smooth closed shapes and the outlines a pen of `width` twips draws round
// them, worked out once: the painter would stroke the curves anew on every
// paint.
struct KeptLines {
    QList<QPainterPath> shapes;
    QList<QPainterPath> outlines;
    double width;
};

KeptLines keptLines(const QList<QPolygonF>& polygons, double width)
{
    KeptLines kept { {}, {}, width };
    for (const QPolygonF& polygon : polygons) {
        kept.shapes.append(smoothPath(polygon, true));
        kept.outlines.append(TourOutlines::stroke(kept.shapes.last(), width, Qt::SquareCap, Qt::BevelJoin));
    }
    return kept;
}

// The shapes' outlines in the pen's colour, as the pen draws them.
void outlineAll(QPainter& p, const KeptLines& kept, const QColor& colour)
{
    if (!drawnAsHairline(p, kept.width)) {
        fillAll(p, kept.outlines, colour);
        return;
    }
    p.setPen(QPen(colour, kept.width));
    p.setBrush(Qt::NoBrush);
    for (const QPainterPath& shape : kept.shapes)
        p.drawPath(shape);
}

// A little wave: the top of an ellipse's outline.
QPainterPath waveLine(const QRectF& box)
{
    QPainterPath wave;
    wave.arcMoveTo(box, 20);
    wave.arcTo(box, 20, 140);
    return wave;
}

constexpr double WavePen = 14;

// The waves on one sea as kept outlines, cut to the water where they reach
// its coast.
QList<QPainterPath> waveShapes(const QPainterPath& sea, const QList<QRectF>& boxes)
{
    // Cut against the coast as a polygon a twip from the curve: as good at
    // any zoom, and cut many times faster.
    QPainterPath coast;
    coast.addPolygon(TourOutlines::simplified(sea.toFillPolygon(), 1));
    QList<QPainterPath> shapes;
    for (const QRectF& box : boxes) {
        const QPainterPath wave = TourOutlines::stroke(waveLine(box), WavePen, Qt::RoundCap, Qt::BevelJoin);
        shapes.append(sea.contains(wave.boundingRect()) ? wave : wave.intersected(coast));
    }
    return shapes;
}

void paintSea(QPainter& p)
{
    static const std::array<QPainterPath, 2> seas { smoothPath(TourMap::northSea(), true),
        smoothPath(TourMap::baltic(), true) };
    static const std::array<QList<QRectF>, 2> waves { wavesOn(seas[0]), wavesOn(seas[1]) };
    static const std::array<QList<QPainterPath>, 2> waveOutlines { waveShapes(seas[0], waves[0]),
        waveShapes(seas[1], waves[1]) };
    const QColor foam(255, 255, 255, 140);
    for (size_t sea = 0; sea < seas.size(); ++sea) {
        const QPainterPath& path = seas[sea];
        QLinearGradient water(0, 0, 0, 2200);
        water.setColorAt(0, DeepSea);
        water.setColorAt(1, Sea);
        p.setPen(Qt::NoPen);
        p.setBrush(water);
        p.drawPath(path);
        // Little waves, only on the water.
        if (!drawnAsHairline(p, WavePen)) {
            fillAll(p, waveOutlines[sea], foam);
            continue;
        }
        p.save();
        p.setClipPath(path);
        p.setPen(QPen(foam, WavePen, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (const QRectF& wave : waves[sea])
            p.drawPath(waveLine(wave));
        p.restore();
    }
    static const KeptLines danish = keptLines(TourMap::danishIslands(), 12);
    fillAll(p, danish.shapes, Neighbour);
    outlineAll(p, danish, QColor(200, 190, 150));
}

// A gentle hill or wood: a soft green ellipse. Those that reach the border
// are kept cut to the country, as they may show only inside it.
struct Hill {
    QPointF at;
    bool whole; // wholly inside the country
    QPainterPath cut; // else the part inside it
};

constexpr double HillRadius = 420;
constexpr double HillHalfHeight = 300;

// The part of a polygon within a box, side by side (Sutherland and
// Hodgman's way); where the polygon leaves the box and comes back, the
// part runs along the box's side.
QPolygonF clippedTo(const QPolygonF& polygon, const QRectF& box)
{
    QPolygonF part = polygon;
    const std::array<std::function<double(QPointF)>, 4> inside { [&](QPointF q) { return q.x() - box.left(); },
        [&](QPointF q) { return box.right() - q.x(); }, [&](QPointF q) { return q.y() - box.top(); },
        [&](QPointF q) { return box.bottom() - q.y(); } };
    for (const auto& depth : inside) {
        const QPolygonF from = part;
        part.clear();
        for (qsizetype i = 0; i < from.size(); ++i) {
            const QPointF a = from[i], b = from[(i + 1) % from.size()];
            const double da = depth(a), db = depth(b);
            if (da >= 0)
                part.append(a);
            if ((da >= 0) != (db >= 0))
                part.append(a + (b - a) * (da / (da - db)));
        }
    }
    return part;
}

// The country near a box, cut to a little more than the box: intersecting
// with it costs far less than with the whole country.
QPainterPath localCountry(const QPolygonF& outline, const QRectF& box)
{
    QPainterPath near;
    near.addPolygon(clippedTo(outline, box.adjusted(-10, -10, 10, 10)));
    return near;
}

QList<Hill> hillsIn(const QPainterPath& country)
{
    // The cut edges lie under the border, which is 26 twips wide: a few
    // twips off the coast there is as good as on it, with far fewer corners.
    const QPolygonF coarseOutline = TourOutlines::simplified(country.toFillPolygon(), 3);
    QPainterPath coarseCountry;
    coarseCountry.addPolygon(coarseOutline);
    QList<Hill> hills;
    QRandomGenerator woods(5);
    for (int i = 0; i < 60; ++i) {
        const QPointF at(400 + woods.bounded(6600.0), 2600 + woods.bounded(5600.0));
        const QRectF box(at - QPointF(HillRadius, HillHalfHeight), QSizeF(2 * HillRadius, 2 * HillHalfHeight));
        if (!mayTouch(country, box))
            continue;
        QPainterPath round;
        round.addEllipse(box);
        QPainterPath ellipse;
        ellipse.addPolygon(TourOutlines::simplified(round.toFillPolygon(), 1));
        if (coarseCountry.contains(box.adjusted(-60, -60, 60, 60)))
            hills.append({ at, true, QPainterPath() });
        else if (const QPainterPath cut = ellipse.intersected(localCountry(coarseOutline, box)); !cut.isEmpty())
            hills.append({ at, false, cut });
    }
    return hills;
}

void setHillBrush(QPainter& p, QPointF at)
{
    QRadialGradient soft(at, HillRadius);
    soft.setColorAt(0, QColor(120, 180, 80, 70));
    soft.setColorAt(1, QColor(120, 180, 80, 0));
    p.setBrush(soft);
}

// One hill painted at the device's resolution with its middle on a pixel
// corner, to be stamped where each hill is: the soft gradient costs much
// more per pixel than copying it.
struct HillStamp {
    QImage image;
    QPoint middle;
};

HillStamp hillStamp(const QTransform& toDevice)
{
    const QSizeF half(HillRadius * qAbs(toDevice.m11()), HillHalfHeight * qAbs(toDevice.m22()));
    const QPoint middle(qCeil(half.width()) + 1, qCeil(half.height()) + 1);
    QImage image(2 * middle.x(), 2 * middle.y(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter stamp(&image);
    stamp.setRenderHint(QPainter::Antialiasing);
    stamp.translate(middle);
    stamp.scale(toDevice.m11(), toDevice.m22());
    stamp.setPen(Qt::NoPen);
    setHillBrush(stamp, QPointF(0, 0));
    stamp.drawEllipse(QPointF(0, 0), HillRadius, HillHalfHeight);
    return { image, middle };
}

void paintHills(QPainter& p, const QPainterPath& country)
{
    static const QList<Hill> hills = hillsIn(country);
    const QTransform toDevice = p.deviceTransform();
    p.setPen(Qt::NoPen);
    if (toDevice.type() > QTransform::TxScale) {
        for (const Hill& hill : hills) {
            setHillBrush(p, hill.at);
            if (hill.whole)
                p.drawEllipse(hill.at, HillRadius, HillHalfHeight);
            else
                p.drawPath(hill.cut);
        }
    } else {
        const HillStamp stamp = hillStamp(toDevice);
        p.save();
        p.setWorldTransform(toDevice.inverted() * p.worldTransform()); // now in device pixels
        // A cut hill's rim is all but clear and its cut edge lies under the
        // border: smoothing those edges would cost much and show nothing.
        p.setRenderHint(QPainter::Antialiasing, false);
        for (const Hill& hill : hills) {
            const QPoint corner = toDevice.map(hill.at).toPoint() - stamp.middle;
            if (hill.whole) {
                p.drawImage(corner, stamp.image);
                continue;
            }
            QBrush brush(stamp.image);
            brush.setTransform(QTransform::fromTranslate(corner.x(), corner.y()));
            p.setBrush(brush);
            p.drawPath(toDevice.map(hill.cut));
        }
        p.restore();
    }
    // The Alps' foothills along the southern border.
    static const QPainterPath foothills = [&country] {
        QPainterPath strip;
        strip.addRect(QRectF(2600, 7700, 3800, 900));
        return strip.intersected(country);
    }();
    QLinearGradient haze(0, 7700, 0, 8500);
    haze.setColorAt(0, QColor(140, 170, 110, 0));
    haze.setColorAt(1, QColor(140, 160, 120, 160));
    p.setBrush(haze);
    p.drawPath(foothills);
}

constexpr double BorderPen = 26;

void paintGermany(QPainter& p)
{
    static const QPainterPath country = smoothPath(TourMap::germany(), true);
    // A soft shadow lifts the country off its neighbours. Only its thin
    // pieces beside the country show, the rest is covered: they cost a
    // fraction of the whole shadow, which would be blended over all the
    // country and its long coast walked once for every band of rows it
    // spans. Their edges along the coast lie under the border.
    static const QList<QPainterPath> shadow = TourOutlines::shadowBeside(country, QPointF(45, 60));
    fillAll(p, shadow, QColor(0, 0, 0, 35));
    p.setPen(Qt::NoPen);
    QLinearGradient green(0, 0, 0, SceneTw.height());
    green.setColorAt(0, Land);
    green.setColorAt(1, LandSouth);
    p.setBrush(green);
    // The border covers the country's edge: smoothing it would cost much and
    // show nothing.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawPath(country);
    p.setRenderHint(QPainter::Antialiasing);
    static const KeptLines islands = keptLines(TourMap::islands(), 14);
    fillAll(p, islands.shapes, green);

    paintHills(p, country);

    static const QList<QPainterPath> border = TourOutlines::roundStrokeInPieces(country, BorderPen, 1);
    fillAll(p, border, Border);
    outlineAll(p, islands, Border);
}

// A river's course, its light banks and its water, as kept outlines.
struct RiverShapes {
    QPainterPath banks;
    QList<QPainterPath> water;
};

QList<RiverShapes> riverShapes()
{
    QList<RiverShapes> rivers;
    for (const TourMap::River& river : TourMap::rivers()) {
        const QPainterPath path = smoothPath(river.course, false);
        rivers.append({ TourOutlines::stroke(path, river.width + 24, Qt::RoundCap, Qt::RoundJoin),
            TourOutlines::roundStrokeInPieces(path, river.width, 1) });
    }
    return rivers;
}

void paintWater(QPainter& p)
{
    static const QList<RiverShapes> rivers = riverShapes();
    for (const RiverShapes& river : rivers) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawPath(river.banks);
        fillAll(p, river.water, River);
    }
    static const KeptLines lake = keptLines({ TourMap::lakeConstance() }, 14);
    fillAll(p, lake.shapes, River.lighter(120));
    outlineAll(p, lake, QColor(255, 255, 255, 170));
}

// What a pen with bevelled joins draws around a convex polygon: each side
// a line with flat ends, which the painter fills as fast as a rectangle,
// and at each corner the bevel on its outer side. Only for an opaque
// colour, as the pieces overlap.
void strokeWithBevels(QPainter& p, const QPolygonF& polygon, double width, const QColor& colour)
{
    const qsizetype n = polygon.size();
    double area = 0; // twice the signed area: its sign tells which way the sides turn
    for (qsizetype i = 0; i < n; ++i)
        area += polygon[i].x() * polygon[(i + 1) % n].y() - polygon[(i + 1) % n].x() * polygon[i].y();
    auto outward = [&](qsizetype from) {
        const QLineF side(polygon[from], polygon[(from + 1) % n]);
        const QPointF normal = QPointF(side.dy(), -side.dx()) / side.length() * (width / 2);
        return area > 0 ? normal : -normal;
    };
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    for (qsizetype i = 0; i < n; ++i)
        p.drawLine(polygon[i], polygon[(i + 1) % n]);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF& corner = polygon[(i + 1) % n];
        p.drawPolygon(QPolygonF { corner, corner + outward(i), corner + outward((i + 1) % n) });
    }
}

void paintMountains(QPainter& p)
{
    // The Alps beyond the southern border, snow on their tops.
    QRandomGenerator peaks(8);
    for (int i = 0; i < 16; ++i) {
        const double x = 2500 + i * 260 + peaks.bounded(120.0);
        const double height = 380 + peaks.bounded(260.0);
        const double base = 8700;
        const QPointF top(x, base - height);
        QPolygonF mountain { QPointF(x - height * 0.8, base), top, QPointF(x + height * 0.8, base) };
        QLinearGradient rock(top, QPointF(x, base));
        rock.setColorAt(0, QColor(150, 150, 170));
        rock.setColorAt(1, QColor(110, 120, 130));
        const QColor edge(90, 90, 110);
        constexpr double EdgePen = 10;
        if (drawnAsHairline(p, EdgePen)) {
            p.setPen(QPen(edge, EdgePen));
            p.setBrush(rock);
            p.drawPolygon(mountain);
        } else {
            // The edges cover the rock's edge: it needs no smoothing.
            p.setPen(Qt::NoPen);
            p.setBrush(rock);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.drawPolygon(mountain);
            p.setRenderHint(QPainter::Antialiasing);
            strokeWithBevels(p, mountain, EdgePen, edge);
        }
        QPolygonF snow { top + QPointF(-height * 0.28, height * 0.35), top, top + QPointF(height * 0.28, height * 0.35),
            top + QPointF(height * 0.1, height * 0.28), top + QPointF(-height * 0.05, height * 0.38) };
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(252, 252, 255));
        p.drawPolygon(snow);
    }
}

// Round-capped dashes of `dash` twips every `dash + gap` twips along a line,
// `width` wide: the dots a dashed pen lays. Each is its own small shape, as
// one shape of dots spread over the whole map cost many times more to fill.
QList<QPainterPath> dotsAlong(const QPolygonF& line, double width, double dash, double gap)
{
    QPainterPath dot;
    dot.addRoundedRect(QRectF(-(dash + width) / 2, -width / 2, dash + width, width), width / 2, width / 2);
    QList<QPainterPath> dots;
    double walked = 0; // from the start of the line to the start of this leg
    double next = 0; // from the start of the line to the start of the next dash
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QLineF leg(line[i - 1], line[i]);
        const double length = leg.length();
        for (; next < walked + length; next += dash + gap) {
            const QPointF centre = leg.pointAt((next - walked + dash / 2) / length);
            dots.append(QTransform().translate(centre.x(), centre.y()).rotate(-leg.angle()).map(dot));
        }
        walked += length;
    }
    return dots;
}

// The dots as shapes of a few dots each: far fewer fills than one a dot,
// and each still small.
QList<QPainterPath> inGroups(const QList<QPainterPath>& dots, int perGroup)
{
    QList<QPainterPath> groups;
    for (qsizetype i = 0; i < dots.size(); ++i) {
        if (i % perGroup == 0)
            groups.append(QPainterPath());
        groups.last().addPath(dots[i]);
    }
    return groups;
}

struct RoadShapes {
    QPolygonF course;
    QList<QPainterPath> dots;
};

RoadShapes roadShapes()
{
    QPolygonF course;
    for (int square = 0; square <= Tour::LastSquare; ++square)
        course.append(bikeCentre(square));
    return { course, inGroups(dotsAlong(course, 22, 2.2, 57.2), 8) };
}

// A line `width` wide with round joins and ends, as straight legs with flat
// ends, which the painter fills as fast as rectangles, and a disc at every
// corner. Only for an opaque colour, as the pieces overlap.
void paintRoundLine(QPainter& p, const QPolygonF& line, double width, const QColor& colour)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    for (qsizetype i = 1; i < line.size(); ++i)
        p.drawLine(line[i - 1], line[i]);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (const QPointF& corner : line)
        p.drawEllipse(corner, width / 2, width / 2);
}

// The road's see-through shadow: drawn opaque on a layer of its own, where
// its overlapping pieces do no harm, and laid on the map at the shadow's
// strength.
void paintRoadShadow(QPainter& p, const QPolygonF& course)
{
    constexpr double Width = 120;
    const QColor shade(120, 90, 50, 120);
    const QPolygonF line = course.translated(10, 16);
    const QTransform toDevice = p.deviceTransform();
    // Only the part on the device: the whole of it, or the rows of a band.
    const QRect area = toDevice.mapRect(line.boundingRect().adjusted(-Width, -Width, Width, Width)).toAlignedRect()
        & PaintingBands::devicePixels(p);
    if (toDevice.type() > QTransform::TxScale) {
        p.setPen(QPen(shade, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
        return;
    }
    if (area.isEmpty())
        return;
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter onLayer(&layer);
        onLayer.setRenderHint(QPainter::Antialiasing);
        onLayer.setTransform(toDevice * QTransform::fromTranslate(-area.left(), -area.top()));
        paintRoundLine(onLayer, line, Width, QColor(shade.red(), shade.green(), shade.blue()));
    }
    p.save();
    p.setWorldTransform(toDevice.inverted() * p.worldTransform()); // now in device pixels
    p.setOpacity(shade.alphaF());
    p.drawImage(area.topLeft(), layer);
    p.restore();
}

void paintRoad(QPainter& p)
{
    static const RoadShapes road = roadShapes();
    paintRoadShadow(p, road.course);
    paintRoundLine(p, road.course, 96, QColor(238, 214, 160));
    fillAll(p, road.dots, QColor(150, 100, 50));
}

void paintHarbour(QPainter& p)
{
    // Hamburg's harbour: cranes on the quay and a ship on the Elbe.
    const QPointF quay(2700, 1170);
    p.setPen(QPen(QColor(200, 60, 50), 22, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (int i = 0; i < 2; ++i) {
        const QPointF foot = quay + QPointF(i * 200, 0);
        p.drawLine(foot, foot + QPointF(0, -300));
        p.drawLine(foot + QPointF(-60, -300), foot + QPointF(200, -300));
        p.drawLine(foot + QPointF(170, -300), foot + QPointF(170, -200));
        p.drawLine(foot, foot + QPointF(60, -120));
    }
    Emoji::paint(p, u"🚢"_s, QRectF(2240, 880, 420, 420));
    Emoji::paint(p, u"⚓"_s, QRectF(3560, 1080, 200, 200));
}

void paintGate(QPainter& p)
{
    // Berlin's gate, the goal of the race, with its flag.
    const QRectF gate(6200, 2080, 560, 380);
    p.setPen(QPen(QColor(120, 100, 60), 10));
    QLinearGradient sandstone(gate.topLeft(), gate.bottomLeft());
    sandstone.setColorAt(0, QColor(246, 226, 170));
    sandstone.setColorAt(1, QColor(214, 186, 120));
    p.setBrush(sandstone);
    p.drawRect(QRectF(gate.left(), gate.top() + 60, gate.width(), 70)); // the attic
    p.drawRect(QRectF(gate.left() + 20, gate.top() + 20, gate.width() - 40, 50));
    for (int i = 0; i < 6; ++i) {
        const double x = gate.left() + 20 + i * (gate.width() - 70) / 5;
        p.drawRect(QRectF(x, gate.top() + 130, 30, gate.height() - 150));
    }
    p.drawRect(QRectF(gate.left() - 10, gate.bottom() - 20, gate.width() + 20, 30));
    // The quadriga, small on the top.
    p.setBrush(QColor(60, 130, 110));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(gate.center().x() - 70, gate.top() - 40, 140, 60), 20, 20);
    Emoji::paint(p, u"🏁"_s, QRectF(6780, 1900, 300, 300));
}

void paintCompass(QPainter& p)
{
    const QPointF centre(760, 7500);
    p.setPen(QPen(QColor(255, 255, 255, 200), 12));
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(centre, 300, 300);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(centre);
        p.rotate(90 * i);
        const QPointF tip(0, -280);
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? QColor(210, 50, 50) : QColor(60, 70, 110));
        p.drawPolygon(QPolygonF { tip, QPointF(70, -40), QPointF(0, 0) });
        p.setBrush(i == 0 ? QColor(240, 110, 110) : QColor(120, 130, 170));
        p.drawPolygon(QPolygonF { tip, QPointF(-70, -40), QPointF(0, 0) });
        p.restore();
    }
    p.setPen(QColor(40, 40, 80));
    p.setFont(twipsFont(u"Verdana"_s, 240, true));
    p.drawText(QRectF(centre.x() - 150, centre.y() - 560, 300, 260), Qt::AlignCenter, u"N"_s);
}

void paintSeaLife(QPainter& p)
{
    Emoji::paint(p, u"⛵"_s, QRectF(1650, 560, 380, 380));
    Emoji::paint(p, u"🐟"_s, QRectF(4300, 420, 260, 260));
    Emoji::paint(p, u"🐬"_s, QRectF(200, 1900, 300, 300));
    Emoji::paint(p, u"🌲"_s, QRectF(1700, 7250, 300, 300)); // the Black Forest
    Emoji::paint(p, u"🌲"_s, QRectF(1880, 7450, 260, 260));
    Emoji::paint(p, u"🏰"_s, QRectF(3350, 7950, 340, 340)); // a castle by the Alps
    Emoji::paint(p, u"🐄"_s, QRectF(5300, 7550, 300, 300));
}

void paintCard(QPainter& p)
{
    // The card on the right where the game talks, asks and throws.
    const QRectF card = CardTw;
    // Its shadow shows only beside it, along the right and the bottom.
    static const QList<QPainterPath> shadow = [&card] {
        QPainterPath shape;
        shape.addRoundedRect(card, 220, 220);
        return TourOutlines::shadowBeside(shape, QPointF(50, 70));
    }();
    fillAll(p, shadow, QColor(0, 0, 0, 45));
    QLinearGradient paper(card.topLeft(), card.bottomLeft());
    paper.setColorAt(0, QColor(255, 253, 232));
    paper.setColorAt(1, QColor(255, 246, 206));
    p.setBrush(paper);
    const QColor rim(214, 190, 120);
    constexpr double RimPen = 24;
    if (drawnAsHairline(p, RimPen)) {
        p.setPen(QPen(rim, RimPen));
        p.drawRoundedRect(card, 220, 220);
    } else {
        // The rim covers the paper's edge, so the paper needs no smoothing;
        // the rim itself as upright rectangles and four corners.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawRoundedRect(card, 220, 220);
        p.setRenderHint(QPainter::Antialiasing);
        static const TourOutlines::Dashes rimPieces = TourOutlines::roundedRectRim(card, 220, RimPen);
        static const QList<QPainterPath> rimCorners = TourOutlines::byQuadrant(rimPieces.bent, card.center());
        p.setPen(Qt::NoPen);
        p.setBrush(rim);
        p.drawRects(rimPieces.straight);
        fillAll(p, rimCorners, rim);
    }
    // The stitched seam: its dashes kept as shapes, most of them rectangles.
    const QRectF seamLine = card.adjusted(90, 90, -90, -90);
    constexpr double SeamPen = 12;
    const QColor seamColour(232, 214, 160);
    if (drawnAsHairline(p, SeamPen)) {
        p.setPen(QPen(seamColour, SeamPen, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(seamLine, 160, 160);
    } else {
        static const TourOutlines::Dashes seam
            = TourOutlines::dashes(TourOutlines::roundedRect(seamLine, 160), SeamPen);
        static const QList<QPainterPath> seamCorners = TourOutlines::byQuadrant(seam.bent, card.center());
        p.setPen(Qt::NoPen);
        p.setBrush(seamColour);
        p.drawRects(seam.straight);
        fillAll(p, seamCorners, seamColour);
    }

    // The game's name, black, red and gold underneath.
    p.setPen(QColor(40, 60, 120));
    p.setFont(twipsFont(u"Comic Sans MS"_s, 330, true));
    p.drawText(QRectF(card.left(), 240, card.width(), 560), Qt::AlignCenter, u"Deutschlandreise"_s);
    const std::array<QColor, 3> flag { QColor(30, 30, 30), QColor(220, 30, 30), QColor(250, 200, 20) };
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRectF(card.left() + 900, 830 + i * 50, card.width() - 1800, 50), flag[size_t(i)]);
    Emoji::paint(p, u"🚲"_s, QRectF(card.left() + 200, 300, 480, 480));
    Emoji::paint(p, u"🏁"_s, QRectF(card.right() - 640, 320, 440, 440));
}

} // namespace

void paintMap(QPainter& p, QSize pixels)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(pixels.width()) / SceneTw.width(), double(pixels.height()) / SceneTw.height());
    p.fillRect(QRectF(0, 0, SceneTw.width(), SceneTw.height()), Neighbour);
    paintSea(p);
    paintMountains(p);
    paintGermany(p);
    paintWater(p);
    paintCompass(p);
    paintSeaLife(p);
    paintRoad(p);
    paintHarbour(p);
    paintGate(p);
    paintCard(p);
    p.restore();
}

void paintTownSpot(QPainter& p, QSizeF size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(0, 0), size);
    p.fillRect(box, QColor(20, 20, 30));
    QPen dashes(QColor(255, 220, 90), qMax(1.0, size.width() / 12), Qt::DashLine);
    p.setPen(dashes);
    const double inset = size.width() / 6;
    p.drawRect(box.adjusted(inset, inset, -inset, -inset));
    p.restore();
}

void paintSpot(QPainter& p, QSizeF size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double pen = qMax(1.0, size.width() / 7);
    p.setPen(QPen(QColor(110, 70, 30), pen));
    p.setBrush(QColor(255, 250, 236));
    p.drawRect(QRectF(pen / 2, pen / 2, size.width() - pen, size.height() - pen));
    p.restore();
}

namespace {
void paintDisc(QPainter& p, const QRectF& box, QColor colour)
{
    QRadialGradient shine(box.center() - QPointF(box.width() / 5, box.height() / 5), box.width() * 0.7);
    shine.setColorAt(0, colour.lighter(160));
    shine.setColorAt(0.5, colour);
    shine.setColorAt(1, colour.darker(140));
    p.setBrush(shine);
    p.setPen(QPen(QColor(40, 40, 40), qMax(1.0, box.width() / 20)));
    p.drawEllipse(box);
}

QRectF inset(QSizeF size, double by)
{
    return QRectF(QPointF(0, 0), size).adjusted(by, by, -by, -by);
}

void paintRider(QPainter& p, QSizeF size)
{
    // The rider on a pale middle, so it reads on every colour.
    const QRectF face = inset(size, size.width() * 0.14);
    QRadialGradient pale(face.center(), face.width() / 2);
    pale.setColorAt(0, QColor(255, 255, 255, 230));
    pale.setColorAt(0.75, QColor(255, 255, 255, 170));
    pale.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(pale);
    p.drawEllipse(face);
    Emoji::paint(p, u"🚴"_s, face);
}
} // namespace

void paintBike(QPainter& p, QSizeF size, QColor colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintDisc(p, inset(size, 1), colour);
    paintRider(p, size);
    p.restore();
}

void paintTwoTokens(QPainter& p, QSizeF size, QColor first, QColor second)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = inset(size, 1);
    QPainterPath left;
    left.moveTo(box.center());
    left.arcTo(box, 90, 180);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(box.center());
    right.arcTo(box, -90, 180);
    right.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(first);
    p.drawPath(left);
    p.setBrush(second);
    p.drawPath(right);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 40), qMax(1.0, box.width() / 20)));
    p.drawEllipse(box);
    p.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
    paintRider(p, size);
    p.restore();
}

void paintColourDisc(QPainter& p, QSizeF size, QColor colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintDisc(p, inset(size, 1), colour);
    p.restore();
}

void paintBubble(QPainter& p, QSizeF size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const double tail = w * 0.07;
    const QRectF body(tail, h * 0.04, w - tail - w * 0.02, h * 0.9);
    QPainterPath bubble;
    bubble.addRoundedRect(body, h * 0.3, h * 0.3);
    QPainterPath point;
    point.moveTo(body.left() + 4, h * 0.42);
    point.lineTo(1, h * 0.62);
    point.lineTo(body.left() + 4, h * 0.66);
    point.closeSubpath();
    bubble = bubble.united(point);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(bubble.translated(w * 0.008, h * 0.03));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(90, 110, 150), qMax(1.0, h / 45)));
    p.drawPath(bubble);
    p.restore();
}

void paintTownCard(QPainter& p, QSizeF size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = inset(size, 1.5);
    QLinearGradient blue(box.topLeft(), box.bottomLeft());
    blue.setColorAt(0, QColor(0xB8, 0xD6, 0xF6));
    blue.setColorAt(1, QColor(0xA4, 0xC8, 0xF0));
    p.setBrush(blue);
    p.setPen(QPen(QColor(70, 100, 160), 2));
    p.drawRoundedRect(box, 10, 10);
    p.restore();
}

} // namespace TourScene
