#include "games/town/town_scene.h"
#include "shell/frame/emoji.h"

#include "games/town/town_gradient.h"
#include "games/town/town_rules.h"
#include "shell/frame/artwork.h"
#include "shell/frame/painting_bands.h"
#include "shell/frame/pixel_view.h"
#include "shell/frame/soft_dots.h"
#include "shell/frame/twips.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRandomGenerator>
#include <QRegion>
#include <QtMath>
#include <initializer_list>

using namespace Qt::StringLiterals;

using namespace Town;

namespace TownScene {

namespace {
const QColor WindowCyan(192, 255, 255);
} // namespace

QPointF junctionCentre(int junction)
{
    return QPointF(2280.0 * columnOf(junction) - 1230, 1665.0 * rowOf(junction) - 765);
}

namespace Detail {

void shadow(QPainter& p, const QRectF& box, double radius)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 20, 60));
    p.drawRoundedRect(box.translated(45, 45), radius, radius);
    p.restore();
}

bool outlineIsFilled(const QPainter& p, double penWidth)
{
    // The raster engine draws a pen of at most one device pixel as a
    // hairline and any wider one as a shape of its own, traced round the
    // curve: only the latter is worth painting as two fills instead.
    const QTransform t = p.deviceTransform();
    const double scale
        = std::sqrt(std::max(t.m11() * t.m11() + t.m21() * t.m21(), t.m12() * t.m12() + t.m22() * t.m22()));
    return penWidth * scale > 1;
}

namespace {

// Half the pen's width where a shape outlined with it over the brush can be
// filled twice instead: an opaque solid pen wider than a pixel over an opaque
// brush. 0 where the painter's own stroke is wanted.
double twoFillHalfWidth(const QPainter& p)
{
    const QPen& pen = p.pen();
    const QBrush& brush = p.brush();
    if (pen.style() != Qt::SolidLine || pen.isCosmetic() || pen.brush().style() != Qt::SolidPattern
        || pen.color().alpha() != 255 || brush.style() != Qt::SolidPattern || brush.color().alpha() != 255)
        return 0;
    return outlineIsFilled(p, pen.widthF()) ? pen.widthF() / 2 : 0;
}

// The pen's colour over the shape grown by half the pen, then the brush over
// the shape shrunk by half: the same picture as the stroke over the fill.
template <typename Draw> void fillTwice(QPainter& p, double half, Draw draw)
{
    const QPen pen = p.pen();
    const QBrush brush = p.brush();
    p.setPen(Qt::NoPen);
    p.setBrush(pen.brush());
    draw(half);
    p.setBrush(brush);
    draw(-half);
    p.setPen(pen);
}

} // namespace

void outlinedEllipse(QPainter& p, const QRectF& box)
{
    const double half = twoFillHalfWidth(p);
    if (half == 0 || box.width() <= 2 * half || box.height() <= 2 * half) {
        p.drawEllipse(box);
        return;
    }
    fillTwice(p, half, [&](double grow) { p.drawEllipse(box.adjusted(-grow, -grow, grow, grow)); });
}

void outlinedEllipse(QPainter& p, QPointF centre, double rx, double ry)
{
    outlinedEllipse(p, QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry));
}

void outlinedRoundedRect(QPainter& p, const QRectF& box, double radius)
{
    const double half = twoFillHalfWidth(p);
    if (half == 0 || radius < half || box.width() <= 2 * half || box.height() <= 2 * half) {
        p.drawRoundedRect(box, radius, radius);
        return;
    }
    fillTwice(p, half,
        [&](double grow) { p.drawRoundedRect(box.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow); });
}

void outlinedRect(QPainter& p, const QRectF& box)
{
    // The pen's bevelled joins cut each corner of the grown rectangle across,
    // and the shrunk one is a plain rectangle, the quickest fill there is:
    // together a third cheaper than the traced outline.
    const double half = twoFillHalfWidth(p);
    if (half == 0 || p.pen().joinStyle() != Qt::BevelJoin || box.width() <= 2 * half || box.height() <= 2 * half) {
        p.drawRect(box);
        return;
    }
    fillTwice(p, half, [&](double grow) {
        if (grow < 0) {
            p.drawRect(box.adjusted(-grow, -grow, grow, grow));
            return;
        }
        const QRectF b = box;
        const QPointF corners[] = { { b.left() - grow, b.top() }, { b.left(), b.top() - grow },
            { b.right(), b.top() - grow }, { b.right() + grow, b.top() }, { b.right() + grow, b.bottom() },
            { b.right(), b.bottom() + grow }, { b.left(), b.bottom() + grow }, { b.left() - grow, b.bottom() } };
        p.drawPolygon(corners, 8);
    });
}

namespace {

constexpr double TreeOutlineTw = 12;

// The leafier crown: six overlapping lobes, the parts covered an odd number
// of times filled and outlined. The parts touch only at corners, so each is
// painted on its own: the rasteriser's work grows with the edges of a path
// times its height, and the whole crown as one path cost many times more.
// Where the outline is filled rather than traced, each part is the outline's
// colour over the part grown by half the pen, under the fill over the part
// shrunk by as much: no point of one part's shrunk shape lies within half a
// pen of another part, so the outlines stay whole where the parts touch.
struct LobedCrown {
    QPainterPath shape;
    QList<QPainterPath> grown;
    QList<QPainterPath> shrunk;
};

// A copy, sharing the kept shapes: two painting threads may ask at once.
LobedCrown lobedCrown(double radius)
{
    static const QPainterPath lobes = [] {
        QPainterPath unit;
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            unit.addEllipse(QPointF(std::cos(a), std::sin(a)) * 0.45, 0.6, 0.6);
        }
        return unit.simplified();
    }();
    // Geometry only, the same at every zoom: a handful of radii in a town.
    static QHash<double, LobedCrown> crowns;
    static QMutex keeping;
    QMutexLocker lock(&keeping);
    auto found = crowns.find(radius);
    if (found == crowns.end()) {
        LobedCrown crown;
        crown.shape = QTransform::fromScale(radius, radius).map(lobes);
        const QPainterPathStroker stroker(QPen(Qt::black, TreeOutlineTw));
        for (const QPolygonF& polygon : crown.shape.toSubpathPolygons()) {
            QPainterPath part;
            part.addPolygon(polygon);
            part.closeSubpath();
            const QPainterPath outline = stroker.createStroke(part);
            crown.grown.append(part.united(outline));
            crown.shrunk.append(part.subtracted(outline));
        }
        found = crowns.insert(radius, crown);
    }
    return *found;
}

} // namespace

void tree(QPainter& p, QPointF centre, double radius, int kind)
{
    // A tree seen from above: a round crown with a lighter top and a shadow.
    static const QColor crowns[]
        = { QColor(60, 150, 60), QColor(80, 170, 70), QColor(45, 125, 75), QColor(100, 175, 60) };
    const QColor crown = crowns[kind % 4];
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 70, 20, 70));
    p.drawEllipse(centre + QPointF(radius * 0.3, radius * 0.35), radius, radius * 0.9);
    QRadialGradient fill(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    fill.setColorAt(0, crown.lighter(140));
    fill.setColorAt(1, crown.darker(115));
    const QColor outline = crown.darker(150);
    // A wide outline is filled rather than traced: the outline's colour
    // under a smaller fill, for the round crown and for each of the lobes.
    const bool twoFills = outlineIsFilled(p, TreeOutlineTw);
    if (kind % 2 == 0) {
        if (twoFills) {
            const double half = TreeOutlineTw / 2;
            p.setBrush(outline);
            p.drawEllipse(centre, radius + half, radius + half);
            p.setBrush(fill);
            p.drawEllipse(centre, radius - half, radius - half);
        } else {
            p.setPen(QPen(outline, TreeOutlineTw));
            p.setBrush(fill);
            p.drawEllipse(centre, radius, radius);
        }
    } else {
        const LobedCrown& lobed = lobedCrown(radius);
        if (twoFills) {
            for (qsizetype i = 0; i < lobed.grown.size(); ++i) {
                p.setBrush(outline);
                p.drawPath(lobed.grown[i].translated(centre));
                p.setBrush(fill);
                p.drawPath(lobed.shrunk[i].translated(centre));
            }
        } else {
            p.setBrush(fill);
            p.drawPath(lobed.shape.translated(centre));
            p.setPen(QPen(outline, TreeOutlineTw));
            p.setBrush(Qt::NoBrush);
            p.drawPath(lobed.shape.translated(centre));
        }
    }
    p.restore();
}

} // namespace Detail

namespace {

using Detail::outlinedEllipse;
using Detail::outlinedRect;
using Detail::outlinedRoundedRect;
using Detail::tree;

// Streets: every exit of a junction is half a street towards its neighbour;
// a no-entry street runs on to the edge of the town.
QPointF streetEnd(int junction, Direction d)
{
    const QPointF c = junctionCentre(junction);
    const int next = neighbour(junction, d);
    if (next != 0)
        return (c + junctionCentre(next)) / 2;
    switch (d) {
    case North:
        return QPointF(c.x(), -200);
    case South:
        return QPointF(c.x(), TownTw.height() + 200);
    case East:
        return QPointF(TownTw.width() + 800, c.y());
    case West:
        break;
    }
    return QPointF(-200, c.y());
}

// A rectangle whose edges fall on whole device pixels has no soft edges to
// work out: filled as a plain rectangle it takes the engine's quick way and
// looks the same. (Turning the smoothing off for it instead made the engine
// work out the town's clip anew, twice for each rectangle.) Elsewhere, or
// with a pen, it is drawn as usual.
void fillBox(QPainter& p, const QRectF& box)
{
    const QTransform t = p.deviceTransform();
    const QRectF device = t.mapRect(box);
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    if (t.type() > QTransform::TxScale || p.pen().style() != Qt::NoPen || !whole(device.left()) || !whole(device.top())
        || !whole(device.right()) || !whole(device.bottom())) {
        p.drawRect(box);
        return;
    }
    p.fillRect(box, p.brush());
}

// Junction n's street towards d as one rectangle in whole twips, `widen`
// twips wider on each side. A street that both its junctions draw reaches
// the neighbour's middle, so the two halves are one piece without a seam.
QRect streetSpan(int n, Direction d, int widen)
{
    const QPointF c = junctionCentre(n);
    const int next = neighbour(n, d);
    const Direction back = turnedRound(d);
    const bool bothWays = next != 0 && (place(next).exits.has(back) || place(next).noEntry.has(back));
    const QPointF end = bothWays ? junctionCentre(next) : streetEnd(n, d);
    const int half = StreetWidthTw / 2 + widen;
    const QPoint from(qRound(qMin(c.x(), end.x())) - half, qRound(qMin(c.y(), end.y())) - half);
    const QPoint to(qRound(qMax(c.x(), end.x())) + half, qRound(qMax(c.y(), end.y())) + half);
    return QRect(from, QSize(to.x() - from.x(), to.y() - from.y()));
}

// The streets as a region of whole twips, `widen` twips wider on each side.
QRegion streetRegion(int widen)
{
    QRegion region;
    for (int n = 1; n <= JunctionCount; ++n)
        for (Direction d : { North, East, South, West })
            if (place(n).exits.has(d) || place(n).noEntry.has(d))
                region += streetSpan(n, d, widen);
    return region;
}

// How far inside the pavement's edge what lies under it may still show
// through the edge's soft pixels: a pixel and a half at least, in whole
// pixels where the zoom is whole.
int softEdgeTw(const QPainter& p)
{
    const double pixelsPerTwip = std::sqrt(std::abs(p.deviceTransform().determinant()));
    return 15 * int(std::ceil(qMax(30.0, 1.5 / pixelsPerTwip) / 15));
}

// The see-through shadow the streets cast to the south-east. The pavement
// hides all of it but a rim, so only that rim is painted, as rectangles that
// do not overlap: one path of the whole network made the rasteriser cross
// every line of the town, and overlaps would darken.
void paintStreetShadow(QPainter& p)
{
    constexpr int Offset = 30;
    const QRegion shadow = streetRegion(PavementTw + Offset).translated(Offset, Offset);
    const QRegion rim = shadow - streetRegion(PavementTw - softEdgeTw(p));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 150, 90, 90));
    for (const QRect& piece : rim)
        fillBox(p, QRectF(piece));
}

// The opaque layers of the streets piece by piece, `widen` twips wider on
// each side: each piece fills only its own lines, where the one path of all
// of them made every line of the town a long crossing of edges. A strip
// reaches back over its junction's square, so the square needs no fill of
// its own unless no street leaves it.
void fillStreetPieces(QPainter& p, double widen)
{
    const double half = StreetWidthTw / 2.0 + widen;
    for (int n = 1; n <= JunctionCount; ++n) {
        const QPointF c = junctionCentre(n);
        bool strips = false;
        for (Direction d : { North, East, South, West }) {
            if (!place(n).exits.has(d) && !place(n).noEntry.has(d))
                continue;
            const QPointF end = streetEnd(n, d);
            fillBox(p,
                QRectF(QPointF(qMin(c.x(), end.x()) - half, qMin(c.y(), end.y()) - half),
                    QPointF(qMax(c.x(), end.x()) + half, qMax(c.y(), end.y()) + half)));
            strips = true;
        }
        if (!strips)
            p.drawRoundedRect(QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half), widen, widen);
    }
}

// The grass's gradient over the town in a picture of the device's pixels
// that `g` paints on: the whole pixels row by row from one painted row, the
// soft edges by the painter as it would paint them.
void fillGrass(QPainter& g, QImage& picture, const QRectF& town, const QLinearGradient& grass)
{
    const QRectF area = g.transform().mapRect(town);
    const QRect whole(QPoint(int(std::ceil(area.left())), int(std::ceil(area.top()))),
        QPoint(int(std::floor(area.right())) - 1, int(std::floor(area.bottom())) - 1));
    QBrush brush(grass);
    brush.setTransform(g.transform());
    if (whole.isEmpty() || !TownGradient::fillRows(picture, whole, brush)) {
        g.fillRect(town, grass);
        return;
    }
    const QPointF inner(whole.left(), whole.top());
    const QPointF outer(whole.right() + 1, whole.bottom() + 1);
    const QRectF edges[] = {
        QRectF(area.topLeft(), QPointF(inner.x(), area.bottom())),
        QRectF(QPointF(outer.x(), area.top()), area.bottomRight()),
        QRectF(QPointF(inner.x(), area.top()), QPointF(outer.x(), inner.y())),
        QRectF(QPointF(inner.x(), outer.y()), QPointF(outer.x(), area.bottom())),
    };
    g.save();
    g.resetTransform();
    for (const QRectF& edge : edges)
        if (edge.width() > 0 && edge.height() > 0)
            g.fillRect(edge, brush);
    g.restore();
}

// The pixels of the painter's image in `shown`, painted on in place, when the
// painter draws on an opaque image; a null image otherwise.
QImage cyanPixels(const QPainter& p, const QRect& shown)
{
    const QPaintDevice* device = p.device();
    if (!device || device->devType() != QInternal::Image)
        return {};
    const QImage& image = *static_cast<const QImage*>(device);
    return image.format() == QImage::Format_RGB32 ? pixelView(image, shown) : QImage();
}

// A tuft of grass or a flower (with its petals' colour) in the grass.
struct GrassDot {
    QPointF at;
    double rx;
    double ry;
    QColor petal;
    QRectF reach() const { return QRectF(at.x() - rx, at.y() - ry, 2 * rx, 2 * ry); }
};

// The tufts and flowers in the grass, the same every time, but for those
// wholly under the pavement, which is painted over them: the pavement with
// `softEdge` twips of its edge left out, where the grass shows through.
// Worked out once for each edge, a copy sharing the kept list: two painting
// threads may ask at once.
QList<GrassDot> grassDots(int softEdge)
{
    static QHash<int, QList<GrassDot>> kept;
    static QMutex keeping;
    QMutexLocker lock(&keeping);
    auto found = kept.find(softEdge);
    if (found != kept.end())
        return *found;
    const QRegion paved = streetRegion(PavementTw - softEdge);
    const auto hidden = [&paved](const QRectF& box) {
        // Most lie clear of the pavement, which is quick to see.
        const QRect aligned = box.toAlignedRect();
        return paved.intersects(aligned) && (QRegion(aligned) - paved).isEmpty();
    };
    QList<GrassDot> dots;
    QRandomGenerator random(5);
    for (int i = 0; i < 420; ++i) {
        GrassDot dot;
        dot.at = QPointF(random.bounded(double(TownTw.width())), random.bounded(double(TownTw.height())));
        if (i % 7 == 0) {
            dot.petal = QColor::fromHsv(int(random.bounded(360)), 110, 255);
            dot.rx = dot.ry = 22;
        } else {
            // The height is drawn first, as the picture has always had it.
            dot.ry = 20 + random.bounded(20.0);
            dot.rx = 40 + random.bounded(40.0);
        }
        if (!hidden(dot.reach()))
            dots.append(dot);
    }
    return *kept.insert(softEdge, dots);
}

void paintGround(QPainter& p)
{
    const QRectF town(QPointF(0, 0), QSizeF(TownTw));
    QLinearGradient grass(town.topLeft(), town.bottomRight());
    grass.setColorAt(0, QColor(156, 214, 110));
    grass.setColorAt(1, QColor(126, 196, 92));
    const QColor tuft(100, 170, 70, 90);
    // The grass with its tufts is painted on pixels of the device's
    // resolution, where the tufts are blended in directly.
    const QTransform t = p.deviceTransform();
    const double ratio = p.device()->devicePixelRatio();
    const QRectF device = t.mapRect(town);
    // Only the part on the device: the whole of it, or the rows of a band.
    const QRect shown = QRect(QPoint(int(std::floor(device.left())), int(std::floor(device.top()))),
                            QPoint(int(std::ceil(device.right())) - 1, int(std::ceil(device.bottom())) - 1))
        & PaintingBands::devicePixels(p);
    const bool direct = t.type() <= QTransform::TxScale && (1 / ratio) * ratio == 1 && !shown.isEmpty();
    // Where the painter draws on an opaque image, straight on its pixels
    // (still the window's cyan there) as far as the town's clip reaches: it
    // takes in a pixel the town's edge cuts when more than half of it is in
    // the town. Else on a picture of its own, copied whole through the clip.
    const QRect clipped = shown & device.toRect();
    QImage ground = direct ? cyanPixels(p, clipped) : QImage();
    const bool copied = direct && ground.isNull();
    const QPoint origin = copied ? shown.topLeft() : clipped.topLeft();
    QPainter gp;
    QPainter* g = &p;
    if (copied) {
        ground = QImage(shown.size(), QImage::Format_RGB32);
        ground.fill(WindowCyan);
    }
    if (direct) {
        gp.begin(&ground);
        gp.setRenderHints(p.renderHints());
        gp.setTransform(t * QTransform::fromTranslate(-origin.x(), -origin.y()));
        g = &gp;
        fillGrass(gp, ground, town, grass);
    } else {
        p.fillRect(town, grass);
    }
    // Those off the rows painted now are left out.
    const QRectF shownTw = PaintingBands::shownArea(p);
    g->setPen(Qt::NoPen);
    for (const GrassDot& dot : grassDots(softEdgeTw(p))) {
        if (!shownTw.intersects(dot.reach()))
            continue;
        if (dot.petal.isValid()) {
            g->setBrush(dot.petal);
            g->drawEllipse(dot.at, dot.rx, dot.ry);
        } else if (direct) {
            SoftDots::blendEllipse(
                ground, gp.transform().map(dot.at), dot.rx * t.m11(), dot.ry * t.m22(), qPremultiply(tuft.rgba()), 8);
        } else {
            p.setBrush(tuft);
            p.drawEllipse(dot.at, dot.rx, dot.ry);
        }
    }
    if (direct)
        gp.end();
    if (copied) {
        p.save();
        p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        p.drawImage(origin, ground);
        p.restore();
    }
}

QPainterPath riverShape()
{
    // The river runs down the east side of the town and bends away under
    // the bridge; the harbour lies on it at the top.
    QPainterPath river;
    river.moveTo(10470, -100);
    river.lineTo(10470, 2880);
    river.cubicTo(10480, 3380, 10820, 3640, 11300, 3760);
    river.lineTo(12100, 3860);
    river.lineTo(12100, -100);
    river.closeSubpath();
    return river;
}

// A little wave on the river: the outline its pen traces, cut to the
// water's edge where the wave comes near the bank, and where the wave lies.
struct RiverWave {
    QPainterPath outline;
    QRectF reach;
};

// The river's waves, the same every time, worked out once; a copy sharing
// the kept list: two painting threads may ask at once.
QList<RiverWave> riverWaves()
{
    static const QList<RiverWave> waves = [] {
        const QPainterPath river = riverShape();
        QPainterPathStroker pen(QPen(Qt::white, 22, Qt::SolidLine, Qt::RoundCap));
        QList<RiverWave> all;
        QRandomGenerator random(9);
        for (int i = 0; i < 40; ++i) {
            const QPointF at(10560 + random.bounded(1400.0), random.bounded(3900.0));
            QPainterPath wave;
            wave.moveTo(at);
            wave.quadTo(at + QPointF(60, -40), at + QPointF(120, 0));
            wave.quadTo(at + QPointF(180, 40), at + QPointF(240, 0));
            QPainterPath outline = pen.createStroke(wave);
            // The wave bends 20 twips either way.
            const QRectF reach = QRectF(at.x(), at.y() - 20, 240, 40).adjusted(-11, -11, 11, 11);
            if (!river.contains(reach))
                outline = outline.intersected(river);
            all.append({ outline, reach });
        }
        return all;
    }();
    return waves;
}

void paintRiver(QPainter& p)
{
    const QPainterPath river = riverShape();
    p.save();
    p.setPen(QPen(QColor(214, 196, 150), 110));
    p.setBrush(Qt::NoBrush);
    p.drawPath(river); // the sandy bank
    QLinearGradient water(10400, 0, 11400, 0);
    water.setColorAt(0, QColor(80, 170, 230));
    water.setColorAt(1, QColor(50, 140, 215));
    p.setPen(QPen(QColor(60, 120, 170), 25));
    p.setBrush(water);
    p.drawPath(river);
    // Little waves. Those past the edge of the town or off the rows painted
    // now are left out: the painter would set each up before finding
    // nothing of it to show. Two device pixels for the soft edge, in twips.
    const double margin = 2 / std::sqrt(std::abs(p.deviceTransform().determinant()));
    const QRectF shown = PaintingBands::shownArea(p).intersected(river.boundingRect());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    for (const RiverWave& wave : riverWaves()) {
        if (shown.intersects(wave.reach.adjusted(-margin, -margin, margin, margin)))
            p.drawPath(wave.outline);
    }
    p.restore();
}

void paintStreets(QPainter& p)
{
    p.save();
    p.setPen(Qt::NoPen);
    paintStreetShadow(p);
    p.setBrush(QColor(226, 220, 204));
    fillStreetPieces(p, PavementTw);
    p.setBrush(QColor(180, 172, 150)); // the kerb
    fillStreetPieces(p, 8);
    p.setBrush(QColor(118, 124, 136));
    fillStreetPieces(p, 0);

    // Dashed middle lines between the junctions. Those off the rows
    // painted now are left out: the painter would cut each into dashes first.
    const QRectF shown = PaintingBands::shownArea(p);
    QPen dash(QColor(250, 250, 245), 30, Qt::CustomDashLine, Qt::FlatCap);
    dash.setDashPattern({ 5, 4 });
    p.setPen(dash);
    for (int n = 1; n <= JunctionCount; ++n) {
        for (Direction d : { North, East, South, West }) {
            if (!place(n).exits.has(d) && !place(n).noEntry.has(d))
                continue;
            const QPointF c = junctionCentre(n);
            const QPointF end = streetEnd(n, d);
            const QPointF along = (end - c) / qMax(1.0, std::hypot(end.x() - c.x(), end.y() - c.y()));
            const QPointF from = c + along * (StreetWidthTw / 2.0 + 120);
            if (shown.intersects(QRectF(from, end).normalized().adjusted(-20, -20, 20, 20)))
                p.drawLine(from, end);
        }
    }
    // Zebra crossings near the school, the church, the post and the hospital.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 245));
    const std::pair<int, Direction> crossings[]
        = { { 15, West }, { 11, South }, { 4, West }, { 9, South }, { 17, East }, { 12, East } };
    for (const auto& [n, d] : crossings) {
        const QPointF c = junctionCentre(n);
        const QPointF along = (streetEnd(n, d) - c) / 1140.0;
        const QPointF at = c + along * (StreetWidthTw / 2.0 + 150);
        const bool across = d == East || d == West;
        for (int k = -2; k <= 2; ++k) {
            const QPointF stripe = at + (across ? QPointF(0, k * 80.0) : QPointF(k * 80.0, 0));
            p.drawRect(across ? QRectF(stripe.x() - 85, stripe.y() - 24, 170, 48)
                              : QRectF(stripe.x() - 24, stripe.y() - 85, 48, 170));
        }
    }
    p.restore();
}

void paintNoEntrySign(QPainter& p, QPointF at)
{
    const double r = 150;
    if (!PaintingBands::reaches(
            p, QRectF(QPointF(at.x() - r - 20, at.y() - r - 20), QPointF(at.x() + r + 20, at.y() + r + 140))))
        return;
    p.save();
    p.setPen(QPen(QColor(90, 90, 90), 30, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at, at + QPointF(0, r + 120));
    p.setPen(QPen(Qt::white, 24));
    p.setBrush(QColor(220, 30, 40));
    outlinedEllipse(p, at, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(at.x() - r * 0.68, at.y() - r * 0.2, r * 1.36, r * 0.4));
    p.restore();
}

void paintNoEntrySigns(QPainter& p)
{
    // A white line across the mouth of each no-entry street, and its sign on
    // the kerb where it is seen first and hides nothing.
    const double half = StreetWidthTw / 2.0;
    for (int n = 1; n <= JunctionCount; ++n) {
        for (Direction d : { North, East, South, West }) {
            if (!place(n).noEntry.has(d))
                continue;
            const QPointF c = junctionCentre(n);
            const bool across = d == North || d == South;
            const double reach = (d == North || d == West ? -1 : 1) * (half + 30);
            p.setPen(QPen(QColor(250, 250, 245), 45));
            if (across)
                p.drawLine(c + QPointF(-half, reach), c + QPointF(half, reach));
            else
                p.drawLine(c + QPointF(reach, -half), c + QPointF(reach, half));
        }
    }
    const QPointF signs[] = {
        junctionCentre(1) + QPointF(360, -520), // by the campsite
        junctionCentre(3) + QPointF(-360, -520), // past the railway
        junctionCentre(5) + QPointF(-360, -520), // beside the harbour
        junctionCentre(10) + QPointF(250, -400), // at the bridge
        junctionCentre(14) + QPointF(-360, 470), // below the stadium
    };
    for (const QPointF& at : signs)
        paintNoEntrySign(p, at);
}

void house(QPainter& p, const QRectF& box, QColor roof, bool ridgeAcross)
{
    // A house seen from above: a gabled roof, one side in the sun. With its
    // shadow and the square ends of the ridge it reaches a little further.
    if (!PaintingBands::reaches(p, box.adjusted(-20, -20, 60, 60)))
        return;
    Detail::shadow(p, box, 20);
    p.save();
    p.setPen(QPen(roof.darker(160), 14));
    p.setBrush(roof);
    outlinedRect(p, box);
    p.setPen(Qt::NoPen);
    p.setBrush(roof.lighter(125));
    if (ridgeAcross)
        p.drawRect(QRectF(box.left(), box.top(), box.width(), box.height() / 2));
    else
        p.drawRect(QRectF(box.left(), box.top(), box.width() / 2, box.height()));
    p.setPen(QPen(roof.darker(170), 16));
    if (ridgeAcross)
        p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
    else
        p.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
    // A chimney.
    p.setPen(QPen(QColor(90, 60, 50), 10));
    p.setBrush(QColor(150, 90, 70));
    outlinedRect(p, QRectF(box.left() + box.width() * 0.7, box.top() + box.height() * 0.18, 70, 70));
    p.restore();
}

void flowerBed(QPainter& p, const QRectF& box, int seed)
{
    if (!PaintingBands::reaches(p, box.adjusted(-20, -20, 20, 20)))
        return;
    p.save();
    p.setPen(QPen(QColor(120, 80, 50), 12));
    p.setBrush(QColor(140, 100, 60));
    outlinedRoundedRect(p, box, 60);
    QRandomGenerator petals { quint32(seed) };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < int(box.width() * box.height() / 9000); ++i) {
        p.setBrush(QColor::fromHsv(int(petals.bounded(360)), 170, 255));
        outlinedEllipse(p,
            QPointF(
                box.left() + 40 + petals.bounded(box.width() - 80), box.top() + 40 + petals.bounded(box.height() - 80)),
            26, 26);
    }
    p.restore();
}

void pond(QPainter& p, const QRectF& box)
{
    const QRectF duck(box.center().x() - 60, box.center().y() - 40, 240, 240);
    if (!PaintingBands::reaches(p, box.adjusted(-40, -40, 40, 40).united(duck)))
        return;
    p.save();
    p.setPen(QPen(QColor(200, 190, 150), 50));
    p.setBrush(QColor(90, 180, 235));
    outlinedEllipse(p, box);
    p.setPen(QPen(QColor(255, 255, 255, 160), 18, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(box.adjusted(box.width() * 0.2, box.height() * 0.25, -box.width() * 0.3, -box.height() * 0.3), 30 * 16,
        100 * 16);
    p.restore();
    Emoji::paint(p, u"🦆"_s, duck);
}

void playground(QPainter& p, const QRectF& box)
{
    if (!PaintingBands::reaches(p, box.adjusted(-20, -20, 20, 20)))
        return;
    p.save();
    p.setPen(QPen(QColor(200, 170, 110), 16));
    p.setBrush(QColor(240, 215, 150));
    outlinedRoundedRect(p, box, 80);
    p.restore();
    Emoji::paint(p, u"🛝"_s, QRectF(box.left() + 30, box.top() + 20, box.width() * 0.5, box.height() - 40));
    Emoji::paint(p, u"⚽"_s, QRectF(box.right() - 260, box.bottom() - 230, 200, 200));
}

// Trees of one size and kind look alike. Within one painting each is drawn
// once into a picture at the device's resolution and copied wherever another
// stands on the same quarter of a pixel (at whole zooms, everywhere); a copy
// lies at most an eighth of a pixel from where the tree itself would be.
class TreeStamps {
public:
    struct Tree {
        QPointF centre;
        double radius;
        int kind;
    };
    // A row of trees, painted in the order given.
    void paint(QPainter& p, std::initializer_list<Tree> trees)
    {
        for (const Tree& t : trees)
            paint(p, t.centre, t.radius, t.kind);
    }

    void paint(QPainter& p, QPointF centre, double radius, int kind)
    {
        const QTransform t = p.deviceTransform();
        const double ratio = p.device()->devicePixelRatio();
        if (t.type() > QTransform::TxScale || (1 / ratio) * ratio != 1) {
            tree(p, centre, radius, kind);
            return;
        }
        // The crown with its outline and the shadow to the south-east, with
        // room for the soft edge.
        const QRectF extent(
            centre - QPointF(radius + 10, radius + 10), centre + QPointF(radius * 1.3 + 10, radius * 1.25 + 10));
        const QRectF device = t.mapRect(extent);
        const QPoint origin(int(std::floor(device.left())) - 1, int(std::floor(device.top())) - 1);
        const QSize size(
            int(std::ceil(device.right())) + 2 - origin.x(), int(std::ceil(device.bottom())) + 2 - origin.y());
        // A tree wholly off the device (or the band painted now) is left out.
        if (!QRect(origin, size).intersects(PaintingBands::devicePixels(p)))
            return;
        const QPointF phase = t.map(centre) - QPointF(origin);
        const QPoint quarters(qRound(phase.x() * 4), qRound(phase.y() * 4));
        const Key key { radius, kind, quarters.x(), quarters.y(), size.width(), size.height() };
        auto stamp = m_stamps.find(key);
        if (stamp == m_stamps.end()) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter tp(&image);
            tp.setRenderHints(p.renderHints());
            const QPointF shift = QPointF(quarters) / 4 - phase;
            tp.setTransform(t * QTransform::fromTranslate(shift.x() - origin.x(), shift.y() - origin.y()));
            tree(tp, centre, radius, kind);
            tp.end();
            stamp = m_stamps.insert(key, image);
        }
        p.save();
        p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        p.drawImage(QPoint(origin), *stamp);
        p.restore();
    }

private:
    struct Key {
        double radius;
        int kind;
        int quarterX, quarterY;
        int width, height;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed = 0)
    {
        return qHashMulti(seed, key.radius, key.kind, key.quarterX, key.quarterY, key.width, key.height);
    }
    QHash<Key, QImage> m_stamps;
};

void paintNeighbourhoods(QPainter& p)
{
    // Houses, gardens and trees fill the blocks that no place needs.
    TreeStamps trees;
    const QColor tile(205, 92, 60), slate(120, 124, 140), brick(178, 84, 66), ochre(200, 140, 70);
    // Between the station and the filling station.
    house(p, QRectF(3660, 1290, 600, 420), tile, true);
    house(p, QRectF(4440, 1290, 780, 420), slate, true);
    house(p, QRectF(3660, 1860, 420, 420), ochre, false);
    flowerBed(p, QRectF(4260, 1860, 960, 360), 1);
    // North of the first street, towards the post office.
    house(p, QRectF(6000, 120, 600, 420), brick, true);
    house(p, QRectF(6750, 120, 540, 420), tile, true);
    house(p, QRectF(8520, 120, 660, 420), ochre, true);
    trees.paint(p, QPointF(9420, 360), 160, 1);
    // The park between the hospital and the river.
    pond(p, QRectF(8400, 1380, 1080, 660));
    trees.paint(p,
        { { { 8340, 1290 }, 190, 0 }, { { 9690, 1320 }, 220, 3 }, { { 9690, 2130 }, 180, 1 },
            { { 8340, 2190 }, 200, 2 } });
    // Below the park.
    house(p, QRectF(8250, 2940, 660, 480), slate, false);
    house(p, QRectF(9090, 2940, 720, 480), tile, false);
    playground(p, QRectF(8280, 3540, 1560, 390));
    // West of the church and above the town hall.
    trees.paint(p, { { { 1500, 2960 }, 150, 1 }, { { 2130, 3000 }, 150, 0 } });
    house(p, QRectF(2400, 2880, 600, 360), brick, true);
    // Between the town hall and the market place.
    house(p, QRectF(3960, 2880, 540, 420), ochre, true);
    house(p, QRectF(4620, 2880, 600, 420), tile, true);
    house(p, QRectF(3990, 3480, 720, 420), slate, true);
    // Between the first two streets in the west.
    trees.paint(p, { { { 1560, 1380 }, 200, 0 }, { { 2040, 1320 }, 160, 3 } });
    flowerBed(p, QRectF(1440, 1740, 780, 480), 2);
    // Along the west edge.
    trees.paint(p,
        { { { 330, 1380 }, 190, 1 }, { { 420, 1800 }, 160, 2 }, { { 300, 3420 }, 200, 0 }, { { 420, 3900 }, 170, 3 },
            { { 300, 4440 }, 190, 1 }, { { 450, 4920 }, 160, 0 } });
    // South-west blocks.
    trees.paint(p, QPointF(1560, 4620), 170, 2);
    house(p, QRectF(1440, 5160, 780, 390), tile, true);
    house(p, QRectF(3630, 4590, 480, 600), slate, false);
    trees.paint(p, QPointF(3870, 5400), 160, 1);
    // South of the market place and around the stadium.
    house(p, QRectF(6360, 4590, 480, 480), brick, false);
    house(p, QRectF(6930, 4590, 420, 480), ochre, false);
    playground(p, QRectF(5940, 5220, 1620, 480));
    trees.paint(p,
        { { { 6120, 5940 }, 150, 0 }, { { 7080, 5940 }, 170, 3 }, { { 9960, 5760 }, 190, 1 },
            { { 8520, 5880 }, 170, 2 }, { { 9240, 5940 }, 150, 0 }, { { 10740, 5820 }, 200, 3 },
            { { 11160, 5700 }, 160, 1 } });
}

void paintCompass(QPainter& p, QPointF centre, double r)
{
    // Beside the map, a compass rose shows which way north is.
    p.save();
    p.setPen(QPen(QColor(60, 120, 130), 14));
    p.setBrush(QColor(255, 255, 255, 200));
    outlinedEllipse(p, centre, r, r);
    const auto point = [&](double angle, double length, QColor colour) {
        const QPointF tip = centre + QPointF(std::sin(angle), -std::cos(angle)) * length;
        const QPointF side = QPointF(std::cos(angle), std::sin(angle)) * (r * 0.2);
        QPainterPath needle;
        needle.moveTo(tip);
        needle.lineTo(centre + side);
        needle.lineTo(centre - side);
        needle.closeSubpath();
        p.setPen(QPen(colour.darker(150), 8));
        p.setBrush(colour);
        p.drawPath(needle);
    };
    point(M_PI / 2, r * 0.6, QColor(150, 160, 170));
    point(3 * M_PI / 2, r * 0.6, QColor(150, 160, 170));
    point(M_PI, r * 0.75, QColor(235, 235, 240));
    point(0, r * 0.75, QColor(225, 50, 50));
    p.restore();
    Artwork::lettering(p, u"N"_s, QRectF(centre.x() - 150, centre.y() - r - 260, 300, 240), 200, QColor(200, 40, 40));
}

} // namespace

void paintBackground(QPainter& p, QSize pixels)
{
    p.save();
    p.scale(pixels.width() / 12000.0, pixels.height() / 8580.0);
    // Below the town the window's own light cyan.
    p.fillRect(QRectF(0, 0, 12000, 8580), WindowCyan);

    p.save();
    p.setClipRect(QRectF(QPointF(0, 0), QSizeF(TownTw)));
    paintGround(p);
    paintRiver(p);
    paintNeighbourhoods(p);
    paintStreets(p);
    Detail::paintPlaces(p);
    paintNoEntrySigns(p);
    p.restore();

    paintCompass(p, QPointF(11700, 560), 250);

    // A soft frame round the map.
    p.setPen(QPen(QColor(60, 120, 130), 30));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(15, 15, TownTw.width() - 30, TownTw.height() - 30));
    p.restore();
}

} // namespace TownScene
