// The walker, a friendly visitor with a green hat and a yellow rucksack, in
// his ten pictures; and the speech bubbles below the town.
#include "games/town/town_rules.h"
#include "games/town/town_scene.h"

#include "shell/frame/artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace TownScene {

namespace {

// Drawn on a grid 64 units high; the width follows the picture's own size.
constexpr double Units = 64;
const QColor Ink(50, 35, 30);
const QColor Skin(247, 205, 165);
const QColor Hair(110, 70, 40);
const QColor Hat(50, 140, 70);
const QColor Jacket(220, 65, 50);
const QColor Trousers(45, 80, 150);
const QColor Shoes(80, 45, 25);
const QColor Rucksack(245, 180, 40);

QPen outline()
{
    return QPen(Ink, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void limb(QPainter& p, QPointF from, QPointF to, double width, QColor colour)
{
    p.setPen(QPen(Ink, width + 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

void hat(QPainter& p, double cx)
{
    p.setPen(outline());
    p.setBrush(Hat);
    p.drawRoundedRect(QRectF(cx - 6, 0.8, 12, 7.5), 3, 3);
    p.drawEllipse(QPointF(cx, 7.6), 10, 2.4);
    p.setPen(QPen(QColor(230, 60, 50), 1.4));
    p.drawLine(QPointF(cx - 5.6, 6), QPointF(cx + 5.6, 6));
    // A little feather.
    p.setPen(QPen(QColor(250, 250, 250), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx + 4, 5), QPointF(cx + 8, -0.5));
}

// Front or back view; `step` 0 standing, 1 or 2 the walking steps.
void frontOrBack(QPainter& p, double width, bool back, int step)
{
    const double cx = width / 2;
    const double lift = 3.5;
    const double leftLift = step == 1 ? lift : 0;
    const double rightLift = step == 2 ? lift : 0;
    // Legs and shoes.
    limb(p, QPointF(cx - 3.4, 42), QPointF(cx - 3.4, 56 - leftLift), 4.6, Trousers);
    limb(p, QPointF(cx + 3.4, 42), QPointF(cx + 3.4, 56 - rightLift), 4.6, Trousers);
    p.setPen(outline());
    p.setBrush(Shoes);
    p.drawEllipse(QPointF(cx - 3.8, 59 - leftLift), 3.8, 2.6);
    p.drawEllipse(QPointF(cx + 3.8, 59 - rightLift), 3.8, 2.6);
    // Arms swing with the opposite leg.
    const double leftSwing = step == 2 ? -3 : step == 1 ? 2 : 0;
    const double rightSwing = step == 1 ? -3 : step == 2 ? 2 : 0;
    limb(p, QPointF(cx - 8.5, 24), QPointF(cx - 10.2, 36 + leftSwing), 3.8, Jacket);
    limb(p, QPointF(cx + 8.5, 24), QPointF(cx + 10.2, 36 + rightSwing), 3.8, Jacket);
    p.setPen(outline());
    p.setBrush(Skin);
    p.drawEllipse(QPointF(cx - 10.4, 38.6 + leftSwing), 2.2, 2.2);
    p.drawEllipse(QPointF(cx + 10.4, 38.6 + rightSwing), 2.2, 2.2);
    // Body.
    p.setBrush(Jacket);
    p.drawRoundedRect(QRectF(cx - 8.5, 20.5, 17, 23), 5, 5);
    if (back) {
        p.setBrush(Rucksack);
        p.drawRoundedRect(QRectF(cx - 6.5, 23, 13, 15), 3, 3);
        p.setBrush(Rucksack.darker(115));
        p.drawRoundedRect(QRectF(cx - 4.5, 31, 9, 5.5), 2, 2);
    } else {
        p.setPen(QPen(Rucksack, 1.8));
        p.drawLine(QPointF(cx - 5.5, 21.5), QPointF(cx - 5, 33));
        p.drawLine(QPointF(cx + 5.5, 21.5), QPointF(cx + 5, 33));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 200));
        for (double y : { 26.0, 31.0, 36.0 })
            p.drawEllipse(QPointF(cx, y), 0.9, 0.9);
    }
    // Head.
    p.setPen(outline());
    p.setBrush(back ? Hair : Skin);
    p.drawEllipse(QPointF(cx, 13.5), 7.6, 7.8);
    if (!back) {
        p.setPen(Qt::NoPen);
        p.setBrush(Hair);
        QPainterPath fringe;
        fringe.moveTo(cx - 7.4, 11);
        fringe.quadTo(cx, 6, cx + 7.4, 11);
        fringe.lineTo(cx + 7.4, 8);
        fringe.lineTo(cx - 7.4, 8);
        fringe.closeSubpath();
        p.drawPath(fringe);
        p.setBrush(Ink);
        p.drawEllipse(QPointF(cx - 2.8, 13.6), 1.15, 1.3);
        p.drawEllipse(QPointF(cx + 2.8, 13.6), 1.15, 1.3);
        p.setBrush(QColor(250, 150, 150, 160));
        p.drawEllipse(QPointF(cx - 4.6, 16.4), 1.5, 1);
        p.drawEllipse(QPointF(cx + 4.6, 16.4), 1.5, 1);
        p.setPen(QPen(Ink, 0.9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(cx - 2.6, 14.5, 5.2, 3.6), 200 * 16, 140 * 16);
    }
    hat(p, cx);
}

// The side view facing east; `stride` 0 standing, else half the span of the legs.
void side(QPainter& p, double width, double stride)
{
    const double cx = width / 2 - 0.5;
    // The far leg and arm first, a shade darker.
    if (stride > 0) {
        limb(p, QPointF(cx, 42), QPointF(cx - stride, 56.5), 4.6, Trousers.darker(125));
        p.setPen(outline());
        p.setBrush(Shoes.darker(120));
        p.drawEllipse(QPointF(cx - stride + 1.2, 59), 3.8, 2.4);
        limb(p, QPointF(cx, 24), QPointF(cx + stride * 0.6, 36), 3.6, Jacket.darker(125));
    }
    limb(p, QPointF(cx, 42), QPointF(cx + stride, 56.5), 4.6, Trousers);
    p.setPen(outline());
    p.setBrush(Shoes);
    p.drawEllipse(QPointF(cx + stride + 1.6, 59), 4.2, 2.5);
    // Rucksack behind, body, near arm in front.
    p.setBrush(Rucksack);
    p.drawRoundedRect(QRectF(cx - 10, 22.5, 6.5, 15), 2.5, 2.5);
    p.setBrush(Jacket);
    p.drawRoundedRect(QRectF(cx - 5.5, 20.5, 11, 23), 4.5, 4.5);
    const QPointF hand(cx - stride * 0.6, 37.5);
    limb(p, QPointF(cx, 24), hand, 3.8, Jacket);
    p.setPen(outline());
    p.setBrush(Skin);
    p.drawEllipse(hand + QPointF(0, 2), 2.2, 2.2);
    // Head in profile, looking ahead.
    p.drawEllipse(QPointF(cx + 1, 13.5), 7.2, 7.8);
    p.drawEllipse(QPointF(cx + 8, 14.6), 1.7, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Hair);
    QPainterPath back;
    back.moveTo(cx + 1, 7);
    back.quadTo(cx - 7, 8, cx - 5.8, 17.5);
    back.quadTo(cx - 2, 14, cx + 1, 9.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(cx + 4.4, 13.2), 1.1, 1.3);
    p.setBrush(QColor(250, 150, 150, 160));
    p.drawEllipse(QPointF(cx + 3.6, 16.6), 1.4, 1);
    p.setPen(QPen(Ink, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx + 5, 18), QPointF(cx + 6.8, 17.6));
    hat(p, cx + 1.5);
}

} // namespace

void paintWalker(QPainter& p, int picture, const QRectF& box)
{
    using namespace Town::Picture;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    const double unit = box.height() / Units;
    p.scale(unit, unit);
    const double width = box.width() / unit;
    const bool west = picture == StandWest || picture == WalkWest;
    if (west) {
        // West is east seen in a mirror.
        p.translate(width, 0);
        p.scale(-1, 1);
    }
    switch (picture) {
    case Front:
    case SouthStep1:
    case SouthStep2:
        frontOrBack(p, width, false, picture - Front);
        break;
    case Back:
    case NorthStep1:
    case NorthStep2:
        frontOrBack(p, width, true, picture - Back);
        break;
    case StandWest:
    case StandEast:
        side(p, width, 0);
        break;
    case WalkWest:
    case WalkEast:
        side(p, width, width / 2 - 5);
        break;
    default:
        break;
    }
    p.restore();
}

void paintBubble(QPainter& p, const QRectF& box, bool tailLeft)
{
    // The shared bubble, turned upside down so that its tail points up to
    // whoever speaks in the town above; its inner side keeps clear of the
    // command box between the two bubbles.
    // The text sits in the middle of the body; the foot of the picture stays empty.
    QRectF body = tailLeft ? box.adjusted(1, 0, -9, 0) : box.adjusted(9, 0, -1, 0);
    body.setHeight(box.height() * 0.79);
    p.save();
    p.translate(0, body.top() + body.bottom());
    p.scale(1, -1);
    Artwork::speechBubble(p, body, tailLeft, BubbleYellow);
    p.restore();
}

} // namespace TownScene
