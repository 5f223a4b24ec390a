#include "shell/frame/moved_outline.h"

#include <QLineF>
#include <QList>
#include <QPainter>
#include <cmath>
#include <utility>

namespace {
struct Segment {
    QPointF start, control1, control2, end; // a line has its ends as controls
};

bool apart(const QPointF& a, const QPointF& b)
{
    return QLineF(a, b).length() > 1e-9;
}

// The direction a segment leaves its start in and arrives at its end in.
QPointF leaving(const Segment& s)
{
    for (const QPointF& next : { s.control1, s.control2, s.end })
        if (apart(next, s.start))
            return next - s.start;
    return {};
}

QPointF arriving(const Segment& s)
{
    for (const QPointF& before : { s.control2, s.control1, s.start })
        if (apart(before, s.end))
            return s.end - before;
    return {};
}

// The left side of a direction, `by` long.
QPointF leftOf(const QPointF& direction, qreal by)
{
    const qreal length = std::hypot(direction.x(), direction.y());
    return QPointF(direction.y(), -direction.x()) / length * by;
}

// Where the lines through a and b cross; a's end when they run side by side.
QPointF crossing(const QLineF& a, const QLineF& b)
{
    QPointF at;
    return a.intersects(b, &at) == QLineF::NoIntersection ? a.p2() : at;
}

QList<QList<Segment>> contours(const QPainterPath& path)
{
    QList<QList<Segment>> result;
    QPointF first, current;
    const auto close = [&] {
        if (!result.isEmpty() && apart(current, first))
            result.last().append({ current, current, first, first });
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF to(e.x, e.y);
        if (e.isMoveTo()) {
            close();
            result.append(QList<Segment>());
            first = current = to;
        } else if (e.isLineTo()) {
            if (apart(current, to))
                result.last().append({ current, current, to, to });
            current = to;
        } else if (e.isCurveTo()) {
            const QPointF c2(path.elementAt(i + 1).x, path.elementAt(i + 1).y);
            const QPointF end(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
            if (apart(current, to) || apart(current, c2) || apart(current, end))
                result.last().append({ current, to, c2, end });
            current = end;
            i += 2;
        }
    }
    close();
    result.removeIf([](const QList<Segment>& contour) { return contour.isEmpty(); });
    return result;
}

// A segment moved to its left in halves of halves: each piece's control
// polygon moved and its legs met again.
void appendMoved(QPainterPath& path, const Segment& s, qreal by, int halvings)
{
    const bool line = s.control1 == s.start && s.control2 == s.end;
    if (line) {
        const QPointF side = leftOf(s.end - s.start, by);
        path.lineTo(s.start + side);
        path.lineTo(s.end + side);
        return;
    }
    if (halvings > 0) {
        const QPointF a = (s.start + s.control1) / 2, b = (s.control1 + s.control2) / 2, c = (s.control2 + s.end) / 2;
        const QPointF ab = (a + b) / 2, bc = (b + c) / 2, middle = (ab + bc) / 2;
        appendMoved(path, { s.start, a, ab, middle }, by, halvings - 1);
        appendMoved(path, { middle, bc, c, s.end }, by, halvings - 1);
        return;
    }
    const QPointF startSide = leftOf(leaving(s), by), endSide = leftOf(arriving(s), by);
    QPointF control1 = s.control1 + startSide, control2 = s.control2 + endSide;
    if (apart(s.start, s.control1) && apart(s.control1, s.control2) && apart(s.control2, s.end)) {
        const QLineF first = QLineF(s.start, s.control1).translated(startSide);
        const QLineF second = QLineF(s.control1, s.control2).translated(leftOf(s.control2 - s.control1, by));
        const QLineF third = QLineF(s.control2, s.end).translated(endSide);
        control1 = crossing(first, second);
        control2 = crossing(second, third);
    }
    path.lineTo(s.start + startSide);
    path.cubicTo(control1, control2, s.end + endSide);
}
enum class Side { Left, Right };

// Which side of a contour is out of the shape: a look beside the middle of
// one of its segments tells (a hole's contour may run either way round).
Side outside(const QPainterPath& shape, const Segment& s)
{
    const QPointF middle = (s.start + 3 * s.control1 + 3 * s.control2 + s.end) / 8;
    QPointF along = s.end + s.control2 - s.control1 - s.start;
    if (!apart(along, {}))
        along = s.end - s.start;
    const QPointF left = leftOf(along, 1e-3 * std::max(shape.boundingRect().width(), 1.0));
    return shape.contains(middle + left) ? Side::Right : Side::Left;
}
} // namespace

namespace {
QPainterPath moved(
    const QPainterPath& outline, const QList<QList<Segment>>& shape, const QList<Side>& outsides, qreal by)
{
    QPainterPath moved;
    moved.setFillRule(outline.fillRule());
    for (qsizetype c = 0; c < shape.size(); ++c) {
        const QList<Segment>& contour = shape[c];
        const qreal leftBy = outsides[c] == Side::Left ? by : -by;
        const QPointF start = contour.first().start + leftOf(leaving(contour.first()), leftBy);
        moved.moveTo(start);
        for (qsizetype i = 0; i < contour.size(); ++i) {
            const Segment& s = contour[i];
            appendMoved(moved, s, leftBy, 2);
            // At a corner the moved ends leave a gap the pen's bevel closes
            // with a straight cut, or they overlap and the edge runs to
            // where they cross.
            const Segment& next = contour[(i + 1) % contour.size()];
            const QPointF into = arriving(s), from = leaving(next);
            const QPointF end = s.end + leftOf(into, leftBy), nextStart = next.start + leftOf(from, leftBy);
            const qreal turn = (into.x() * from.y() - into.y() * from.x())
                / (std::hypot(into.x(), into.y()) * std::hypot(from.x(), from.y()));
            const bool overlap = QPointF::dotProduct(nextStart - end, into) < 0;
            if (overlap && std::abs(turn) > 0.02)
                moved.lineTo(crossing(QLineF(end, end + into), QLineF(nextStart, nextStart + from)));
        }
        moved.closeSubpath();
    }
    return moved;
}

QList<Side> outsides(const QPainterPath& outline, const QList<QList<Segment>>& shape)
{
    QList<Side> result;
    if (shape.size() == 1) {
        // A lone contour: the way it runs round tells, for less than a look.
        qreal area = 0;
        for (const Segment& s : shape.first())
            for (const auto& [from, to] :
                { std::pair(s.start, s.control1), std::pair(s.control1, s.control2), std::pair(s.control2, s.end) })
                area += from.x() * to.y() - to.x() * from.y();
        result.append(area > 0 ? Side::Left : Side::Right);
        return result;
    }
    for (const QList<Segment>& contour : shape)
        result.append(outside(outline, contour.first()));
    return result;
}
} // namespace

QPainterPath movedOutline(const QPainterPath& outline, qreal by)
{
    const QList<QList<Segment>> shape = contours(outline);
    return moved(outline, shape, outsides(outline, shape), by);
}

Band band(const QPainterPath& outline, qreal by)
{
    const QList<QList<Segment>> shape = contours(outline);
    const QList<Side> sides = outsides(outline, shape);
    return { moved(outline, shape, sides, by), moved(outline, shape, sides, -by) };
}

bool strokedAsOutline(const QPainter& p, qreal penWidth)
{
    const QTransform device = p.deviceTransform();
    return device.type() <= QTransform::TxScale && penWidth * qMin(qAbs(device.m11()), qAbs(device.m22())) > 1;
}
