#include "shell/frame/linden.h"

#include "shell/frame/kept_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
struct Cubic {
    QPointF start, control1, control2, end;
};

// The leaf's two sides, from the tip up to the notch at the top and down
// again.
std::array<Cubic, 2> leafSides(const QRectF& box)
{
    const qreal w = box.width(), h = box.height();
    const QPointF tip(box.center().x(), box.bottom());
    const QPointF notch(box.center().x(), box.top() + h * 0.22);
    return { { { tip, QPointF(box.left() - w * 0.05, box.top() + h * 0.65), QPointF(box.left(), box.top() - h * 0.05),
                   notch },
        { notch, QPointF(box.right(), box.top() - h * 0.05), QPointF(box.right() + w * 0.05, box.top() + h * 0.65),
            tip } } };
}

// A linden leaf: a heart with a little point.
QPainterPath lindenLeaf(const QRectF& box)
{
    const auto [left, right] = leafSides(box);
    QPainterPath leaf;
    leaf.moveTo(left.start);
    leaf.cubicTo(left.control1, left.control2, left.end);
    leaf.cubicTo(right.control1, right.control2, right.end);
    return leaf;
}

// Where the lines through a and b cross (a's end when they run side by side).
QPointF crossing(const QLineF& a, const QLineF& b)
{
    QPointF at;
    return a.intersects(b, &at) == QLineF::NoIntersection ? a.p2() : at;
}

QLineF movedLeft(const QLineF& line, qreal by)
{
    return line.translated(QPointF(line.dy(), -line.dx()) / line.length() * by);
}

// A side moved outwards (by > 0) or inwards, in quarters: each quarter's
// control polygon moved and its legs met again, which for quarters of
// these gentle curves strays far less than a pixel from the true offset.
void appendMoved(QPainterPath& path, const Cubic& side, qreal by, int halvings = 2)
{
    if (halvings > 0) {
        const QPointF a = (side.start + side.control1) / 2, b = (side.control1 + side.control2) / 2,
                      c = (side.control2 + side.end) / 2, ab = (a + b) / 2, bc = (b + c) / 2, middle = (ab + bc) / 2;
        appendMoved(path, { side.start, a, ab, middle }, by, halvings - 1);
        appendMoved(path, { middle, bc, c, side.end }, by, halvings - 1);
        return;
    }
    const QLineF first = movedLeft(QLineF(side.start, side.control1), by);
    const QLineF second = movedLeft(QLineF(side.control1, side.control2), by);
    const QLineF third = movedLeft(QLineF(side.control2, side.end), by);
    if (path.isEmpty())
        path.moveTo(first.p1());
    else
        path.lineTo(first.p1());
    path.cubicTo(crossing(first, second), crossing(second, third), third.p2());
}

// The leaf's outline moved outwards (by > 0) or inwards: the edges of a
// pen of twice that width laid on the outline with bevelled corners.
QPainterPath movedLeaf(const QRectF& box, qreal by)
{
    const auto [left, right] = leafSides(box);
    // Where the moved sides cross near a corner, by their end tangents.
    const auto meet = [by](const Cubic& into, const Cubic& from) {
        return crossing(
            movedLeft(QLineF(into.control2, into.end), by), movedLeft(QLineF(from.start, from.control1), by));
    };
    QPainterPath leaf;
    appendMoved(leaf, left, by);
    // Outwards the sides cross at the notch and the pen's bevel cuts
    // straight across the tip; inwards the other way round.
    if (by > 0)
        leaf.lineTo(meet(left, right));
    appendMoved(leaf, right, by);
    if (by < 0)
        leaf.lineTo(meet(right, left));
    leaf.closeSubpath();
    return leaf;
}

QLinearGradient leafShade(const QRectF& box, QColor colour)
{
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0, colour.lighter(135));
    shade.setColorAt(1, colour.darker(120));
    return shade;
}

qreal leafPen(const QRectF& box)
{
    return qMax(1.0, box.width() / 40);
}

void paintVein(QPainter& p, const QRectF& box, QColor colour)
{
    p.setPen(QPen(colour.darker(150), qMax(1.0, box.width() / 50)));
    p.drawLine(QPointF(box.center().x(), box.top() + box.height() * 0.25), QPointF(box.center().x(), box.bottom()));
}
} // namespace

namespace Linden {

void paintLeaf(QPainter& p, const QRectF& box, QColor colour)
{
    p.setPen(QPen(colour.darker(160), leafPen(box)));
    p.setBrush(leafShade(box, colour));
    p.drawPath(lindenLeaf(box));
    paintVein(p, box, colour);
}

namespace {
// A leaf of the crown, as paintLeaf() paints it. Where the outline's pen is
// wider than a pixel, the band it covers is filled instead, as the leaf
// grown by half the pen in the outline's colour and the leaf shrunk by half
// the pen shaded: the pen's stroke, worked out anew for every leaf, costs
// twice as much. (A pen of one pixel is drawn by a cheap line of its own.)
void paintCrownLeaf(QPainter& p, const QRectF& box, QColor colour)
{
    const qreal pen = leafPen(box);
    const QTransform device = p.deviceTransform();
    if (device.type() > QTransform::TxScale || pen * qMin(qAbs(device.m11()), qAbs(device.m22())) <= 1) {
        paintLeaf(p, box, colour);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(160));
    p.drawPath(movedLeaf(box, pen / 2));
    p.setBrush(leafShade(box, colour));
    p.drawPath(movedLeaf(box, -pen / 2));
    paintVein(p, box, colour);
}

void paintTree(QPainter& p, const QRectF& box)
{
    // Trunk, then a round crown made of many heart-shaped leaves.
    const qreal w = box.width(), h = box.height();
    QRectF trunk(box.center().x() - w * 0.07, box.top() + h * 0.55, w * 0.14, h * 0.45);
    QLinearGradient bark(trunk.topLeft(), trunk.topRight());
    bark.setColorAt(0, QColor(120, 80, 45));
    bark.setColorAt(1, QColor(85, 55, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(bark);
    p.drawRoundedRect(trunk, w * 0.03, w * 0.03);
    const QRectF crown(box.left(), box.top(), w, h * 0.68);
    QRadialGradient shade(crown.center(), crown.width() / 2);
    shade.setColorAt(0, QColor(110, 190, 70));
    shade.setColorAt(1, QColor(50, 130, 45));
    p.setBrush(shade);
    p.drawEllipse(crown);
    QRandomGenerator leaves(7); // the same crown every time
    for (int i = 0; i < 46; ++i) {
        const qreal a = leaves.bounded(360.0) * M_PI / 180;
        const qreal d = std::sqrt(leaves.bounded(1.0)) * 0.42;
        const QPointF c(crown.center().x() + std::cos(a) * d * crown.width(),
            crown.center().y() + std::sin(a) * d * crown.height());
        const qreal s = w * (0.10 + leaves.bounded(0.05));
        paintCrownLeaf(p, QRectF(c.x() - s / 2, c.y() - s / 2, s, s * 1.1),
            QColor::fromHsv(90 + leaves.bounded(30), 170, 150 + leaves.bounded(70)));
    }
}

} // namespace

void paint(QPainter& p, const QRectF& box)
{
    // Its many leaves, each outlined, cost far more than a copy of them.
    static KeptPicture kept;
    // The leaves at the crown's rim reach a little beyond the box.
    const qreal margin = 0.05 * qMax(box.width(), box.height());
    kept.draw(
        p, u"linden"_s, box, [&] { return box.adjusted(-margin, -margin, margin, margin); },
        [&](QPainter& painter) { paintTree(painter, box); });
}

} // namespace Linden
