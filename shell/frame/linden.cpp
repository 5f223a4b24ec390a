#include "shell/frame/linden.h"

#include "shell/frame/kept_picture.h"
#include "shell/frame/moved_outline.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// A linden leaf: a heart with a little point.
QPainterPath lindenLeaf(const QRectF& box)
{
    const qreal w = box.width(), h = box.height();
    const QPointF tip(box.center().x(), box.bottom());
    QPainterPath leaf;
    leaf.moveTo(tip);
    leaf.cubicTo(QPointF(box.left() - w * 0.05, box.top() + h * 0.65), QPointF(box.left(), box.top() - h * 0.05),
        QPointF(box.center().x(), box.top() + h * 0.22));
    leaf.cubicTo(
        QPointF(box.right(), box.top() - h * 0.05), QPointF(box.right() + w * 0.05, box.top() + h * 0.65), tip);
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
// twice as much.
void paintCrownLeaf(QPainter& p, const QRectF& box, QColor colour)
{
    const qreal pen = leafPen(box);
    if (!strokedAsOutline(p, pen)) {
        paintLeaf(p, box, colour);
        return;
    }
    const Band edges = band(lindenLeaf(box), pen / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(160));
    p.drawPath(edges.grown);
    p.setBrush(leafShade(box, colour));
    p.drawPath(edges.shrunk);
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
