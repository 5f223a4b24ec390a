/*
 * Turns map strokes into filled shapes that are cheap to fill. It covers pen outlines from
 * QPainterPathStroker split into small pieces, dashes sorted into upright rectangles and one
 * curved shape, rounded-rectangle rims, the visible part of an offset shadow, and a path divided
 * by quadrant. forEachLeg walks a path's elements and drives the splitting functions, while
 * forEachCorner gives roundedRect and roundedRectRim the same corner arcs. simplified thins a
 * polygon with the Douglas–Peucker method.
 */
#include "games/tour/tour_outlines.h"

#include <QPainterPathStroker>
#include <algorithm>

namespace TourOutlines {

namespace {

// Walks a path: `moveTo(point)` where each subpath starts, `leg(append)` for
// each line or curve after it, where `append(piece)` adds that leg to a path.
template <typename MoveTo, typename Leg> void forEachLeg(const QPainterPath& path, MoveTo moveTo, Leg leg)
{
    // A cubic is stored as a CurveToElement followed by two CurveToDataElements, so the curve
    // branch reads both data elements and then skips past them.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            moveTo(QPointF(element));
        } else if (element.isLineTo()) {
            leg([&](QPainterPath& piece) { piece.lineTo(element); });
        } else if (element.isCurveTo()) {
            const QPointF second = path.elementAt(i + 1);
            const QPointF end = path.elementAt(i + 2);
            leg([&](QPainterPath& piece) { piece.cubicTo(element, second, end); });
            i += 2;
        }
    }
}

} // namespace

QPainterPath stroke(const QPainterPath& line, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    return stroker.createStroke(line);
}

QList<QPainterPath> roundStrokeInPieces(const QPainterPath& line, double width, int legsPerPiece)
{
    QList<QPainterPath> pieces;
    QPainterPath piece;
    int legs = 0;
    // Strokes the piece gathered so far, if it has any legs, and starts a new piece at its current
    // end so the next one carries on from there. Worked example: seven legs with legsPerPiece 3
    // give pieces of 3, 3 and 1 legs; with legsPerPiece zero or negative the count never matches,
    // and each subpath becomes one piece.
    auto finish = [&] {
        if (legs > 0)
            pieces.append(stroke(piece, width, Qt::RoundCap, Qt::RoundJoin));
        piece = QPainterPath(piece.currentPosition());
        legs = 0;
    };
    forEachLeg(
        line,
        [&](QPointF start) {
            finish();
            piece = QPainterPath(start);
        },
        [&](const auto& append) {
            append(piece);
            if (++legs == legsPerPiece)
                finish();
        });
    finish();
    return pieces;
}

namespace {
// A closed polygon that runs only along the sides of its bounding box, in
// steps along the axes: an upright rectangle, however many points it has.
bool isUprightRectangle(const QPolygonF& polygon, QRectF& rect)
{
    rect = polygon.boundingRect();
    constexpr double Near = 1e-6;
    auto same = [](double a, double b) { return qAbs(a - b) < Near; };
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& point = polygon[i];
        // The index wraps around, so the edge from the last vertex back to the first is checked
        // too.
        const QPointF& next = polygon[(i + 1) % polygon.size()];
        const bool onSide = same(point.x(), rect.left()) || same(point.x(), rect.right()) || same(point.y(), rect.top())
            || same(point.y(), rect.bottom());
        const bool upright = same(point.x(), next.x()) || same(point.y(), next.y());
        if (!onSide || !upright)
            return false;
    }
    return polygon.size() >= 4;
}
} // namespace

Dashes dashes(const QPainterPath& line, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    stroker.setDashPattern(Qt::DashLine);
    const QPainterPath outline = stroker.createStroke(line);
    Dashes result;
    // Uses winding rather than odd-even fill for the merged dashes, because under odd-even two
    // overlapping dashes would leave their overlap empty.
    result.bent.setFillRule(Qt::WindingFill);
    // Each dash is its own closed piece of the outline; a straight one has
    // only line elements.
    QPainterPath dash;
    auto finish = [&] {
        if (dash.isEmpty())
            return;
        QRectF rect;
        bool straight = true;
        for (int i = 0; i < dash.elementCount() && straight; ++i)
            straight = !dash.elementAt(i).isCurveTo() && dash.elementAt(i).type != QPainterPath::CurveToDataElement;
        const QList<QPolygonF> polygons = dash.toSubpathPolygons();
        // Only a one-ring, all-line dash whose every edge runs along its bounding box becomes a
        // rectangle; anything else, such as a dash wrapping round a bend, goes into the shared
        // shape.
        if (straight && polygons.size() == 1 && isUprightRectangle(polygons.first(), rect))
            result.straight.append(rect);
        else
            result.bent.addPath(dash);
        dash = QPainterPath();
    };
    forEachLeg(
        outline,
        [&](QPointF start) {
            finish();
            dash.moveTo(start);
        },
        [&](const auto& append) { append(dash); });
    finish();
    return result;
}

namespace {
// A quarter circle as one cubic: the control points' usual distance.
constexpr double Kappa = 0.5522847498;

// The four rounded corners of `rect`, clockwise from the top right: `corner`
// gets each one's start, its two control points and its end.
template <typename Corner> void forEachCorner(const QRectF& rect, double radius, Corner corner)
{
    const double x1 = rect.left(), x2 = rect.right(), y1 = rect.top(), y2 = rect.bottom();
    // k is how far each control point sits from the rectangle's corner along a side; with radius
    // 100, k ≈ 44.8, so each control lies 55.2 from its end of the arc.
    const double r = radius, k = (1 - Kappa) * radius;
    corner(QPointF(x2 - r, y1), QPointF(x2 - k, y1), QPointF(x2, y1 + k), QPointF(x2, y1 + r));
    corner(QPointF(x2, y2 - r), QPointF(x2, y2 - k), QPointF(x2 - k, y2), QPointF(x2 - r, y2));
    corner(QPointF(x1 + r, y2), QPointF(x1 + k, y2), QPointF(x1, y2 - k), QPointF(x1, y2 - r));
    corner(QPointF(x1, y1 + r), QPointF(x1, y1 + k), QPointF(x1 + k, y1), QPointF(x1 + r, y1));
}
} // namespace

Dashes roundedRectRim(const QRectF& rect, double radius, double width)
{
    const double x1 = rect.left(), x2 = rect.right(), y1 = rect.top(), y2 = rect.bottom();
    const double r = radius, half = width / 2;
    Dashes rim;
    // The top, bottom, left and right sides, each centred on its edge, `width` thick and running
    // between the corner arcs.
    rim.straight = { QRectF(x1 + r, y1 - half, rect.width() - 2 * r, width),
        QRectF(x1 + r, y2 - half, rect.width() - 2 * r, width), QRectF(x1 - half, y1 + r, width, rect.height() - 2 * r),
        QRectF(x2 - half, y1 + r, width, rect.height() - 2 * r) };
    QPainterPath corners;
    forEachCorner(rect, radius, [&corners](QPointF from, QPointF c1, QPointF c2, QPointF to) {
        // Gives each corner its own subpath, so the four arcs are stroked apart and the sides'
        // rectangles fill the gaps between them.
        corners.moveTo(from);
        corners.cubicTo(c1, c2, to);
    });
    // Square ends reach into the sides' rectangles, so no seam shows where
    // a corner meets a side.
    rim.bent = stroke(corners, width, Qt::SquareCap, Qt::BevelJoin);
    return rim;
}

QPainterPath roundedRect(const QRectF& rect, double radius)
{
    // Starts where the top side leaves the top-left arc; each corner adds the straight side up to
    // its start and then its arc, and the last arc ends back at this point.
    QPainterPath path(QPointF(rect.left() + radius, rect.top()));
    forEachCorner(rect, radius, [&path](QPointF from, QPointF c1, QPointF c2, QPointF to) {
        path.lineTo(from);
        path.cubicTo(c1, c2, to);
    });
    return path;
}

QList<QPainterPath> shadowBeside(const QPainterPath& shape, QPointF offset)
{
    QPainterPath outline;
    outline.addPolygon(shape.toFillPolygon());
    // Subtracting the shape from its shifted copy leaves only the parts of the shadow that stick
    // out beside it.
    const QList<QPolygonF> polygons = outline.translated(offset).subtracted(outline).toSubpathPolygons();
    // A polygon within another is a hole in it and goes with it.
    QList<QPainterPath> pieces;
    for (const QPolygonF& polygon : polygons) {
        // Treats a ring whose first point lies inside another ring as a hole: it is skipped here
        // and added below to the ring that contains it.
        const auto around = std::find_if(polygons.cbegin(), polygons.cend(), [&](const QPolygonF& other) {
            return &other != &polygon && other.containsPoint(polygon.first(), Qt::OddEvenFill);
        });
        if (around != polygons.cend())
            continue;
        QPainterPath piece;
        piece.addPolygon(polygon);
        for (const QPolygonF& hole : polygons)
            if (&hole != &polygon && polygon.containsPoint(hole.first(), Qt::OddEvenFill))
                piece.addPolygon(hole);
        pieces.append(piece);
    }
    return pieces;
}

QList<QPainterPath> byQuadrant(const QPainterPath& path, QPointF centre)
{
    QList<QPainterPath> quarters(4);
    for (QPainterPath& quarter : quarters)
        quarter.setFillRule(path.fillRule());
    QPainterPath* quarter = nullptr;
    forEachLeg(
        path,
        [&](QPointF start) {
            // Sets bit 0 for right of centre and bit 1 for below it, since y grows downward; a
            // subpath starting at (10, 20) with centre (5, 5) goes to quarter 3. Each leg follows
            // the quarter its subpath began in, even where it crosses over.
            quarter = &quarters[(start.x() > centre.x() ? 1 : 0) + (start.y() > centre.y() ? 2 : 0)];
            quarter->moveTo(start);
        },
        [&](const auto& append) { append(*quarter); });
    // Drops empty quarters, so the list may hold fewer than four and its positions no longer name
    // quadrants.
    quarters.removeIf([](const QPainterPath& piece) { return piece.isEmpty(); });
    return quarters;
}

// The polygon without the points that stray less than `tolerance` from a
// straight line through their neighbours (Douglas and Peucker's way).
QPolygonF simplified(const QPolygonF& polygon, double tolerance)
{
    if (polygon.size() < 3)
        return polygon;
    QList<bool> keep(polygon.size(), false);
    keep.first() = keep.last() = true;
    QList<std::pair<qsizetype, qsizetype>> spans { { 0, polygon.size() - 1 } };
    while (!spans.isEmpty()) {
        const auto [from, to] = spans.takeLast();
        const QLineF chord(polygon[from], polygon[to]);
        double farthest = 0;
        qsizetype at = -1;
        for (qsizetype i = from + 1; i < to; ++i) {
            const QPointF d = polygon[i] - chord.p1();
            const double length = chord.length();
            // Measures the perpendicular distance from the chord as the cross product over its
            // length; a zero-length chord, as in a ring whose ends coincide, uses plain distance
            // instead. Worked example: chord (0,0)–(10,0) and point (5,1) give |10×1 − 0×5| / 10 =
            // 1.
            const double distance = length > 0 ? qAbs(chord.dx() * d.y() - chord.dy() * d.x()) / length
                                               : QLineF(chord.p1(), polygon[i]).length();
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        // Keeps the farthest point and searches both halves again only if it strays more than
        // tolerance; with tolerance 2, the point (5,1) above is dropped.
        if (at >= 0 && farthest > tolerance) {
            keep[at] = true;
            spans.append({ from, at });
            spans.append({ at, to });
        }
    }
    QPolygonF kept;
    for (qsizetype i = 0; i < polygon.size(); ++i)
        if (keep[i])
            kept.append(polygon[i]);
    return kept;
}

} // namespace TourOutlines
