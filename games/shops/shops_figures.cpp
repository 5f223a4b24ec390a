/*
 * Paints the game's figures with painter primitives: the child walker in each of its pictures, the
 * run-over child and the car. Each public function saves the painter and maps the caller's box
 * onto a fixed design space: 255 or 300 by 600 for the child, 810 by 150 for the flattened child
 * and 1455 by 585 for the car. It then restores the painter, so any box size works and the
 * caller's painter state comes back unchanged. The private helpers draw in that design space. limb
 * and shoe are shared by the front, back and side poses, and the file-level colours keep the
 * clothes the same in every picture.
 */
#include "games/shops/shops_scene.h"

#include "games/shops/shops_street.h"

#include <QPainter>
#include <QPainterPath>

// The walker, the run-over walker and the car.
namespace ShopsScene {

namespace {

const QColor Skin(250, 205, 165);
const QColor Hair(120, 70, 30);
const QColor Shirt(235, 70, 60);
const QColor Trousers(50, 90, 170);
const QColor Shoes(60, 40, 30);
const QColor Outline(60, 40, 30);

void limb(QPainter& p, QPointF from, QPointF to, double width, QColor colour)
{
    // Each limb is two strokes: a darker one 10 units wider, then the true colour on top, which
    // leaves a 5-unit dark edge on each side. Round caps round off the ends.
    p.setPen(QPen(colour.darker(125), width + 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

void shoe(QPainter& p, QPointF at, double facing)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Shoes);
    // facing moves the shoe sideways: 0 centres it on at, and 1 pushes it 20 units to the right,
    // which is forward in the side view.
    p.drawEllipse(QRectF(at.x() - 30 + facing * 20, at.y() - 18, 60, 36));
}

// A child seen from the front (face) or the back (hair), in a 255 x 600 box;
// `step` -1, 0 or 1 moves the legs and arms for walking.
void frontOrBack(QPainter& p, bool face, int step)
{
    const double cx = 127;
    // Legs and shoes.
    const double lift = 50;
    const QPointF hipL(cx - 32, 380), hipR(cx + 32, 380);
    // step -1 lifts the left foot 50 units, step 1 lifts the right foot, and 0 keeps both feet on
    // the ground at 560.
    const QPointF footL(cx - 38, step == -1 ? 560 - lift : 560), footR(cx + 38, step == 1 ? 560 - lift : 560);
    limb(p, hipL, footL, 46, Trousers);
    limb(p, hipR, footR, 46, Trousers);
    shoe(p, footL + QPointF(0, 22), 0);
    shoe(p, footR + QPointF(0, 22), 0);
    // Arms swing against the legs.
    const QPointF shoulderL(cx - 62, 250), shoulderR(cx + 62, 250);
    // The raised hand is on the side opposite the lifted foot. For step 1 the right foot is up and
    // the left hand rises to 340.
    const QPointF handL(cx - 88, step == 1 ? 340 : 380), handR(cx + 88, step == -1 ? 340 : 380);
    limb(p, shoulderL, handL, 32, Shirt);
    limb(p, shoulderR, handR, 32, Shirt);
    p.setPen(Qt::NoPen);
    p.setBrush(Skin);
    p.drawEllipse(handL + QPointF(0, 12), 18, 18);
    p.drawEllipse(handR + QPointF(0, 12), 18, 18);
    // Body.
    QLinearGradient shirt(cx - 70, 0, cx + 70, 0);
    shirt.setColorAt(0, Shirt.darker(110));
    shirt.setColorAt(0.5, Shirt.lighter(112));
    shirt.setColorAt(1, Shirt.darker(115));
    p.setPen(QPen(Shirt.darker(150), 8));
    p.setBrush(shirt);
    p.drawRoundedRect(QRectF(cx - 70, 225, 140, 180), 40, 40);
    if (face) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 80));
        p.drawEllipse(QPointF(cx, 300), 22, 22); // a star on the shirt
    }
    // Head.
    p.setPen(QPen(Outline, 6));
    p.setBrush(Skin);
    p.drawEllipse(QPointF(cx, 140), 78, 88);
    p.setPen(Qt::NoPen);
    p.setBrush(Hair);
    // In the back view, one hair ellipse covers almost the whole head. The front view instead gets
    // a fringe, eyes, cheeks and a mouth.
    if (face) {
        QPainterPath fringe;
        fringe.moveTo(cx - 80, 130);
        fringe.cubicTo(cx - 80, 30, cx + 80, 30, cx + 80, 130);
        fringe.cubicTo(cx + 40, 80, cx - 20, 100, cx - 80, 130);
        p.drawPath(fringe);
        p.setBrush(QColor(40, 30, 30));
        p.drawEllipse(QPointF(cx - 28, 150), 9, 12);
        p.drawEllipse(QPointF(cx + 28, 150), 9, 12);
        p.setBrush(QColor(250, 150, 140, 150));
        p.drawEllipse(QPointF(cx - 48, 180), 14, 9);
        p.drawEllipse(QPointF(cx + 48, 180), 14, 9);
        p.setPen(QPen(QColor(170, 60, 50), 7, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree. The arc starts at 200 degrees and runs 140
        // degrees through the bottom of the ellipse, so it curves up like a smile.
        p.drawArc(QRectF(cx - 26, 160, 52, 36), 200 * 16, 140 * 16);
    } else {
        p.drawEllipse(QPointF(cx, 128), 80, 84);
    }
}

// A child seen from the side, facing right, in a box 255 or 300 wide.
void side(QPainter& p, bool walking, double width)
{
    const double cx = width / 2;
    // Walking spreads the feet 70 units to each side of the hip, while standing keeps them 8 units
    // to each side.
    const double spread = walking ? 70 : 8;
    const QPointF hip(cx, 380);
    // The back leg is drawn first and slightly darker, so the front leg overlaps it.
    limb(p, hip, QPointF(cx - spread, 560), 46, Trousers.darker(112));
    limb(p, hip, QPointF(cx + spread, 560), 46, Trousers);
    shoe(p, QPointF(cx - spread + 12, 582), 1);
    shoe(p, QPointF(cx + spread + 12, 582), 1);
    QLinearGradient shirt(cx - 55, 0, cx + 55, 0);
    shirt.setColorAt(0, Shirt.darker(115));
    shirt.setColorAt(1, Shirt.lighter(110));
    p.setPen(QPen(Shirt.darker(150), 8));
    p.setBrush(shirt);
    p.drawRoundedRect(QRectF(cx - 52, 225, 104, 180), 40, 40);
    const QPointF shoulder(cx, 255);
    const QPointF hand = walking ? QPointF(cx + 60, 370) : QPointF(cx + 6, 390);
    limb(p, shoulder, hand, 32, Shirt.darker(105));
    p.setPen(Qt::NoPen);
    p.setBrush(Skin);
    p.drawEllipse(hand + QPointF(0, 12), 18, 18);
    // Head in profile: nose and eye to the right.
    p.setPen(QPen(Outline, 6));
    p.setBrush(Skin);
    p.drawEllipse(QPointF(cx, 140), 76, 88);
    // This second small ellipse on the right edge of the head is the nose, which is why the
    // profile faces right.
    p.drawEllipse(QPointF(cx + 76, 160), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(Hair);
    QPainterPath hair;
    hair.moveTo(cx + 70, 100);
    hair.cubicTo(cx + 60, 30, cx - 80, 20, cx - 80, 140);
    hair.cubicTo(cx - 78, 190, cx - 50, 210, cx - 20, 190);
    hair.cubicTo(cx - 20, 130, cx + 20, 100, cx + 70, 100);
    p.drawPath(hair);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(cx + 40, 148), 8, 11);
    p.setPen(QPen(QColor(170, 60, 50), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx + 40, 195), QPointF(cx + 62, 190));
}

} // namespace

void paintWalker(QPainter& p, int picture, const QRectF& box)
{
    using namespace Shops::Figure;
    // Only the two walking side views use the wider 300 box, which gives the spread legs and shoes
    // room. The same widths are used for the walker boxes when the window lays them out.
    const bool wide = picture == WalkLeft || picture == WalkRight;
    const double width = wide ? 300 : 255;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // This maps design units onto the box. For example, a 150 by 300 box scales a 255-wide picture
    // by about 0.59 across and 0.5 down.
    p.scale(box.width() / width, box.height() / 600.0);
    switch (picture) {
    case Front:
        frontOrBack(p, true, 0);
        break;
    case Down1:
        frontOrBack(p, true, -1);
        break;
    case Down2:
        frontOrBack(p, true, 1);
        break;
    case Back:
        frontOrBack(p, false, 0);
        break;
    case Up1:
        frontOrBack(p, false, -1);
        break;
    case Up2:
        frontOrBack(p, false, 1);
        break;
    case StandLeft:
    case WalkLeft:
        // The left-facing pictures are the right-facing side view mirrored. Translating by the
        // width and then flipping x maps design x to width minus x, so the figure stays inside its
        // box.
        p.translate(width, 0);
        p.scale(-1, 1);
        side(p, picture == WalkLeft, width);
        break;
    // Any other picture number, including the right-facing ones, draws the side view facing right.
    default:
        side(p, picture == WalkRight, width);
        break;
    }
    p.restore();
}

void paintDeadMan(QPainter& p, const QRectF& box)
{
    // Flat as a pancake, as in a cartoon, with little stars over him.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // The design space here is 810 by 150, a long flat strip.
    p.scale(box.width() / 810.0, box.height() / 150.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QRectF(20, 100, 770, 50));
    p.setBrush(Trousers);
    p.drawRoundedRect(QRectF(420, 40, 300, 70), 30, 30);
    p.setBrush(Shoes);
    p.drawEllipse(QRectF(700, 30, 90, 90));
    p.setBrush(Shirt);
    p.drawRoundedRect(QRectF(190, 25, 260, 100), 40, 40);
    p.setBrush(Skin);
    p.drawEllipse(QRectF(40, 15, 170, 120));
    p.setBrush(Hair);
    // A chord from 90 degrees over 180 degrees fills the left half of the head with hair, the end
    // away from the body.
    p.drawChord(QRectF(40, 15, 170, 120), 90 * 16, 180 * 16);
    p.setPen(QPen(QColor(40, 30, 30), 10, Qt::SolidLine, Qt::RoundCap));
    // The eyes are drawn as two crosses, at x 140 and 180.
    for (double x : { 140.0, 180.0 }) {
        p.drawLine(QPointF(x - 12, 55), QPointF(x + 12, 80));
        p.drawLine(QPointF(x + 12, 55), QPointF(x - 12, 80));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 60));
    for (const QPointF& star : { QPointF(250, 12), QPointF(330, 20), QPointF(410, 10) }) {
        QPainterPath shape;
        // Ten points, 36 degrees apart and starting straight up (minus 90 degrees), alternate
        // between radius 15 and radius 6. Together they make a five-pointed star.
        for (int i = 0; i < 10; ++i) {
            const double a = i * M_PI / 5 - M_PI / 2;
            const double r = i % 2 ? 6 : 15;
            const QPointF pt = star + QPointF(std::cos(a) * r, std::sin(a) * r);
            // The first point starts the path and each later point extends it.
            i ? shape.lineTo(pt) : shape.moveTo(pt);
        }
        shape.closeSubpath();
        p.drawPath(shape);
    }
    p.restore();
}

void paintCar(QPainter& p, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // The design space here is 1455 by 585. The body path below traces the outline clockwise from
    // the bottom of the front.
    p.scale(box.width() / 1455.0, box.height() / 585.0);
    const QColor paint(40, 120, 210);
    // The body, its nose to the left where it drives.
    QPainterPath body;
    body.moveTo(40, 430);
    body.lineTo(40, 300);
    body.quadTo(50, 240, 180, 230);
    body.lineTo(380, 220);
    body.lineTo(520, 70);
    body.quadTo(540, 50, 600, 50);
    body.lineTo(1060, 50);
    body.quadTo(1120, 50, 1160, 110);
    body.lineTo(1280, 230);
    body.quadTo(1420, 240, 1420, 330);
    body.lineTo(1420, 430);
    body.closeSubpath();
    QLinearGradient shine(0, 50, 0, 430);
    shine.setColorAt(0, paint.lighter(140));
    shine.setColorAt(0.5, paint);
    shine.setColorAt(1, paint.darker(140));
    p.setPen(QPen(paint.darker(180), 12));
    p.setBrush(shine);
    p.drawPath(body);
    // Windows.
    QLinearGradient glass(0, 80, 0, 220);
    glass.setColorAt(0, QColor(220, 240, 255));
    glass.setColorAt(1, QColor(140, 185, 225));
    p.setBrush(glass);
    p.setPen(QPen(paint.darker(170), 10));
    QPainterPath front;
    front.moveTo(420, 215);
    front.lineTo(545, 90);
    front.lineTo(790, 90);
    front.lineTo(790, 215);
    front.closeSubpath();
    p.drawPath(front);
    QPainterPath back;
    back.moveTo(830, 215);
    back.lineTo(830, 90);
    back.lineTo(1060, 90);
    back.lineTo(1170, 215);
    back.closeSubpath();
    p.drawPath(back);
    // Light, bumper, handle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 150));
    // The headlight sits at the left front and the red tail light at the right end.
    p.drawEllipse(QRectF(35, 270, 70, 60));
    p.setBrush(QColor(220, 60, 50));
    p.drawRect(QRectF(1395, 270, 30, 60));
    p.setBrush(QColor(200, 200, 205));
    p.drawRoundedRect(QRectF(20, 400, 1420, 45), 20, 20);
    p.drawRoundedRect(QRectF(860, 250, 90, 22), 10, 10);
    // Wheels.
    for (double x : { 330.0, 1120.0 }) {
        p.setBrush(QColor(35, 35, 40));
        p.drawEllipse(QPointF(x, 450), 125, 125);
        QRadialGradient hub(QPointF(x - 15, 435), 70);
        hub.setColorAt(0, QColor(240, 240, 245));
        hub.setColorAt(1, QColor(150, 150, 160));
        p.setBrush(hub);
        p.drawEllipse(QPointF(x, 450), 60, 60);
    }
    p.restore();
}

} // namespace ShopsScene
