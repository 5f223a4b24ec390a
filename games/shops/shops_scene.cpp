/*
 * Paints the Einkaufen scene with QPainter, working in twips of the original design and scaling
 * each piece to its target. paintStreet draws the whole background from back to front for one
 * street position, taking the two shops from Shops::shopAt. The other public painters each draw
 * one overlay piece, such as a roof, the house, a door, a bubble, the list paper or a photo. Those
 * that use toTwips map their own design size onto the box they are given. Most of them save and
 * restore the painter, so their pens and transforms do not leak into the next piece.
 */
#include "games/shops/shops_scene.h"

#include "games/shops/shops_rules.h"
#include "shell/frame/emoji.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ShopsScene {

namespace {

// These heights are in twips of the background's design coordinates, counted down from the top.
constexpr double FrontsBottom = 3495; // the house fronts end, the pavement begins
constexpr double KerbTop = 4380;
constexpr double RoadTop = 4440;
constexpr double RoadBottom = 5040;
constexpr double WallTop = 700; // where a front ends when no roof stands on it

// Each shop's front: its wall colour and the colour of its sign board.
struct ShopLook {
    QColor wall;
    QColor sign;
    // This colour fills the even awning stripes; the odd stripes are off-white.
    QColor awning;
};
// The table is indexed by shopNumber - 1, so shop numbers run from 1 to ShopCount.
const ShopLook ShopLooks[Shops::ShopCount] = {
    { QColor(246, 222, 178), QColor(150, 85, 40), QColor(214, 80, 60) }, // Bäckerei
    { QColor(236, 236, 228), QColor(160, 30, 40), QColor(190, 40, 50) }, // METZGEREI
    { QColor(214, 226, 244), QColor(70, 70, 150), QColor(120, 110, 200) }, // Kleidergeschäft
    { QColor(240, 232, 200), QColor(30, 90, 140), QColor(60, 130, 190) }, // SCHREIBWAREN
    { QColor(226, 240, 226), QColor(40, 110, 90), QColor(60, 160, 120) }, // Haushaltswaren
    { QColor(238, 214, 200), QColor(110, 60, 40), QColor(170, 110, 70) }, // Schuhgeschäft
    { QColor(214, 238, 246), QColor(20, 120, 70), QColor(40, 170, 90) }, // Sportgeschäft
    { QColor(246, 228, 240), QColor(40, 120, 150), QColor(80, 170, 200) }, // DROGERIE
    { QColor(236, 246, 206), QColor(60, 120, 40), QColor(110, 170, 50) }, // Obst und Gemüse
    { QColor(252, 226, 232), QColor(180, 60, 110), QColor(236, 120, 160) }, // KONDITOREI
};

// The left and right shop fronts.
const QRectF Fronts[2]
    = { QRectF(1065, WallTop, 2955, FrontsBottom - WallTop), QRectF(6615, WallTop, 2940, FrontsBottom - WallTop) };
// The left x of each doorway, index 0 for the left front and 1 for the right front; both lie
// inside their Fronts rectangle.
const double DoorLefts[2] = { 2175, 7755 };
constexpr double DoorTop = 2595;
constexpr double DoorWidth = 690;

// The translate comes before the scale so that the offset stays in pixels and only the design
// units are scaled. A 300 by 200 box with a 3000 by 2000 design size scales by 0.1 in each
// direction.
void toTwips(QPainter& p, const QRectF& box, QSizeF twips)
{
    p.translate(box.topLeft());
    p.scale(box.width() / twips.width(), box.height() / twips.height());
}

void window(QPainter& p, const QRectF& r, QColor frame, bool flowers)
{
    p.save();
    p.setPen(QPen(frame.darker(130), 14));
    p.setBrush(frame);
    // The frame reaches 30 units beyond the glass on every side, so it shows as a border around
    // the pane.
    p.drawRect(r.adjusted(-30, -30, 30, 30));
    QLinearGradient glass(r.topLeft(), r.bottomRight());
    glass.setColorAt(0, QColor(190, 225, 250));
    glass.setColorAt(0.55, QColor(140, 190, 230));
    glass.setColorAt(1, QColor(110, 160, 210));
    p.setBrush(glass);
    p.setPen(Qt::NoPen);
    p.drawRect(r);
    p.setPen(QPen(frame, 22));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    // The crossbar sits at 40% of the height and the upright at the centre, which gives a taller
    // lower half.
    p.drawLine(QPointF(r.left(), r.top() + r.height() * 0.4), QPointF(r.right(), r.top() + r.height() * 0.4));
    // A gleam on the glass.
    p.setPen(QPen(QColor(255, 255, 255, 130), 18));
    p.drawLine(r.topLeft() + QPointF(40, 120), r.topLeft() + QPointF(120, 40));
    if (flowers) {
        const QRectF box(r.left() - 40, r.bottom() + 10, r.width() + 80, 90);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 90, 50));
        p.drawRect(box);
        static const QColor blooms[] = { QColor(230, 60, 80), QColor(250, 200, 40), QColor(240, 120, 180) };
        for (int i = 0; i < 6; ++i) {
            // The pots are spaced (width - 80) / 5 apart, so the first is 40 in from the left edge
            // and the sixth is 40 in from the right. The bloom colours cycle every three pots.
            const QPointF at(box.left() + 40 + i * (box.width() - 80) / 5, box.top() - 20);
            p.setBrush(QColor(60, 150, 60));
            p.drawEllipse(at + QPointF(0, 15), 40, 25);
            p.setBrush(blooms[i % 3]);
            p.drawEllipse(at - QPointF(0, 15), 26, 26);
        }
    }
    p.restore();
}

// The shop's ground floor: sign board, awning, the doorway and two windows
// with the goods behind the glass.
void shopFront(QPainter& p, int side, int shopNumber)
{
    // side is a 0 or 1 index into Fronts and DoorLefts, while shopNumber is 1-based.
    const ShopLook& look = ShopLooks[shopNumber - 1];
    const QRectF front = Fronts[side];
    p.save();
    QLinearGradient wall(front.topLeft(), front.topRight());
    wall.setColorAt(0, look.wall.darker(104));
    wall.setColorAt(0.5, look.wall);
    wall.setColorAt(1, look.wall.darker(108));
    p.setPen(QPen(look.wall.darker(140), 14));
    p.setBrush(wall);
    p.drawRect(front);
    // A cornice where the front ends.
    p.setBrush(look.wall.darker(125));
    p.drawRect(QRectF(front.left() - 40, WallTop - 20, front.width() + 80, 90));
    // Upper storey.
    const double w = 560;
    for (int i = 0; i < 3; ++i) {
        // The spacing puts the first window 260 in from the left and ends the third 260 in from
        // the right. Only the middle window goes without a flower box.
        const double left = front.left() + 260 + i * (front.width() - 520 - w) / 2;
        window(p, QRectF(left, 1080, w, 620), look.wall.darker(160), i != 1);
    }
    // The sign board behind the sign's letters.
    const QRectF sign(front.left() + 60, 1980, front.width() - 120, 420);
    QLinearGradient board(sign.topLeft(), sign.bottomLeft());
    board.setColorAt(0, look.sign.lighter(125));
    board.setColorAt(1, look.sign.darker(115));
    p.setPen(QPen(QColor(212, 170, 60), 22));
    p.setBrush(board);
    p.drawRoundedRect(sign, 50, 50);
    // A striped awning over the windows.
    const double awningTop = sign.bottom() + 20;
    const int stripes = 12;
    // The stripes split the front's width exactly, so twelve of them span it with nothing left
    // over.
    const double stripe = front.width() / stripes;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < stripes; ++i) {
        p.setBrush(i % 2 ? QColor(250, 250, 245) : look.awning);
        QPainterPath scallop;
        const double x = front.left() + i * stripe;
        scallop.moveTo(x, awningTop);
        scallop.lineTo(x + stripe, awningTop);
        scallop.lineTo(x + stripe, awningTop + 120);
        // The curve's control point 200 below the top makes each stripe's lower edge sag between
        // straight sides that end 120 down.
        scallop.quadTo(x + stripe / 2, awningTop + 200, x, awningTop + 120);
        scallop.closeSubpath();
        p.drawPath(scallop);
    }
    // The doorway, dark and warm inside; the door itself is a picture of its own.
    const QRectF doorway(DoorLefts[side], DoorTop, DoorWidth, FrontsBottom - DoorTop);
    p.setPen(QPen(look.wall.darker(170), 30));
    p.setBrush(QColor(90, 60, 40));
    // The frame is widened on top and at the sides but not at the bottom, so the doorway meets the
    // pavement cleanly.
    p.drawRect(doorway.adjusted(-20, -20, 20, 0));
    QRadialGradient inside(doorway.center() - QPointF(0, 250), doorway.height());
    inside.setColorAt(0, QColor(255, 220, 150));
    inside.setColorAt(0.5, QColor(170, 120, 70));
    inside.setColorAt(1, QColor(70, 45, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawRect(doorway);
    p.setBrush(QColor(120, 80, 50));
    p.drawRect(QRectF(doorway.left(), doorway.top() + 520, doorway.width(), 140)); // the counter
    // The shop windows, with three of the goods on show.
    const QRectF windows[2] = { QRectF(front.left() + 140, 2680, DoorLefts[side] - front.left() - 280, 640),
        QRectF(DoorLefts[side] + DoorWidth + 140, 2680, front.right() - DoorLefts[side] - DoorWidth - 280, 640) };
    for (int w2 = 0; w2 < 2; ++w2) {
        const QRectF glass = windows[w2];
        p.setPen(QPen(look.sign.darker(120), 30));
        QLinearGradient shine(glass.topLeft(), glass.bottomRight());
        shine.setColorAt(0, QColor(215, 235, 250));
        shine.setColorAt(1, QColor(170, 205, 235));
        p.setBrush(shine);
        p.drawRect(glass);
        p.setPen(Qt::NoPen);
        p.setBrush(look.sign.lighter(160));
        p.drawRect(QRectF(glass.left(), glass.bottom() - 120, glass.width(), 120));
        for (int k = 0; k < 2; ++k) {
            // The shop's three items, one after the other across both windows.
            const int item = itemOfShop(shopNumber, (w2 * 2 + k) % Shops::ItemsPerGroup);
            const double cell = glass.width() / 2;
            paintItem(p, item, QRectF(glass.left() + k * cell + 30, glass.top() + 60, cell - 60, glass.height() - 120));
        }
        p.setPen(QPen(QColor(255, 255, 255, 150), 16));
        p.drawLine(glass.topLeft() + QPointF(60, 200), glass.topLeft() + QPointF(200, 60));
    }
    p.restore();
}

void neighbour(QPainter& p, const QRectF& r, QColor wall, bool gable)
{
    p.save();
    p.setPen(QPen(wall.darker(140), 14));
    p.setBrush(wall);
    // The wall goes down first, then the gable roof, which overhangs by 60 on each side and rises
    // 520. Windows then fill a grid that is 1000 apart down and 560 across, for as long as a whole
    // window fits.
    p.drawRect(r);
    if (gable) {
        QPainterPath roof;
        roof.moveTo(r.left() - 60, r.top());
        roof.lineTo(r.center().x(), r.top() - 520);
        roof.lineTo(r.right() + 60, r.top());
        roof.closeSubpath();
        p.setBrush(QColor(170, 80, 60));
        p.drawPath(roof);
    }
    for (double y = r.top() + 300; y + 600 < r.bottom(); y += 1000)
        for (double x = r.left() + 160; x + 400 < r.right(); x += 560)
            window(p, QRectF(x, y, 380, 520), wall.darker(170), false);
    p.restore();
}

void sky(QPainter& p)
{
    // The sky, clouds and sun leave the pen and brush changed; paintStreet's save and restore
    // contain this.
    QLinearGradient blue(0, 0, 0, FrontsBottom);
    blue.setColorAt(0, QColor(120, 190, 245));
    blue.setColorAt(1, QColor(205, 235, 255));
    p.fillRect(QRectF(0, 0, BackgroundTw.width(), FrontsBottom), blue);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    // Each cloud is three overlapping ellipses around a centre point.
    for (const QPointF& c : { QPointF(700, 260), QPointF(5300, 200), QPointF(10300, 330) }) {
        p.drawEllipse(c, 300, 120);
        p.drawEllipse(c + QPointF(220, -60), 220, 120);
        p.drawEllipse(c + QPointF(-220, 30), 200, 90);
    }
    // The sun.
    QRadialGradient sun(QPointF(5400, 330), 260);
    sun.setColorAt(0, QColor(255, 245, 150));
    sun.setColorAt(0.6, QColor(255, 220, 80));
    // The sun's gradient fades to fully transparent at its rim, which gives it a soft edge.
    sun.setColorAt(1, QColor(255, 220, 80, 0));
    p.setBrush(sun);
    p.drawEllipse(QPointF(5400, 330), 260, 260);
}

// Behind the house: a little garden with a tree, seen when the house is not there.
void garden(QPainter& p)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 70, 40));
    p.drawRect(QRectF(5250, 2100, 150, 1395));
    QRadialGradient crown(QPointF(5250, 1700), 900);
    crown.setColorAt(0, QColor(130, 200, 90));
    crown.setColorAt(1, QColor(50, 130, 60));
    p.setBrush(crown);
    // The crown is four overlapping ellipses sharing one radial gradient.
    for (const QPointF& c : { QPointF(5325, 1500), QPointF(4950, 1850), QPointF(5700, 1850), QPointF(5325, 2050) })
        p.drawEllipse(c, 520, 430);
    // A picket fence.
    p.setBrush(QColor(250, 250, 240));
    p.setPen(QPen(QColor(170, 170, 160), 10));
    // The pickets and rails run from 4020 to about 6630, which is the gap between the left front's
    // end at 4020 and the right front's start at 6615.
    for (double x = 4040; x < 6620; x += 160) {
        QPainterPath picket;
        picket.moveTo(x, 3495);
        picket.lineTo(x, 2900);
        picket.lineTo(x + 50, 2830);
        picket.lineTo(x + 100, 2900);
        picket.lineTo(x + 100, 3495);
        picket.closeSubpath();
        p.drawPath(picket);
    }
    p.drawRect(QRectF(4020, 3000, 2610, 50));
    p.drawRect(QRectF(4020, 3300, 2610, 50));
    p.restore();
}

void pavementAndRoad(QPainter& p)
{
    const double width = BackgroundTw.width();
    QLinearGradient stones(0, FrontsBottom, 0, KerbTop);
    stones.setColorAt(0, QColor(206, 202, 196));
    stones.setColorAt(1, QColor(222, 218, 212));
    p.fillRect(QRectF(0, FrontsBottom, width, KerbTop - FrontsBottom), stones);
    p.setPen(QPen(QColor(180, 176, 170), 10));
    // The slabs are 220 high. Alternate rows start their vertical joints 220 in, half of the 440
    // slab width, so the joints are staggered.
    for (double y = FrontsBottom + 220; y < KerbTop; y += 220)
        p.drawLine(QPointF(0, y), QPointF(width, y));
    int row = 0;
    for (double y = FrontsBottom; y < KerbTop; y += 220, ++row)
        for (double x = (row % 2) * 220; x < width; x += 440)
            p.drawLine(QPointF(x, y), QPointF(x, qMin(y + 220, KerbTop)));
    // The kerb, then the road with its middle line.
    p.fillRect(QRectF(0, KerbTop, width, RoadTop - KerbTop), QColor(150, 148, 145));
    // A thin light strip lies on top of the kerb as its edge.
    p.fillRect(QRectF(0, KerbTop, width, 15), QColor(235, 235, 230));
    QLinearGradient asphalt(0, RoadTop, 0, RoadBottom);
    asphalt.setColorAt(0, QColor(90, 92, 98));
    asphalt.setColorAt(1, QColor(70, 72, 78));
    p.fillRect(QRectF(0, RoadTop, width, RoadBottom - RoadTop), asphalt);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 235));
    // The dashes are 480 long and start every 900, centred on the middle of the road.
    for (double x = 150; x < width; x += 900)
        p.drawRect(QRectF(x, (RoadTop + RoadBottom) / 2 - 20, 480, 40));
    // This far kerb ends at RoadBottom + 45, which is exactly where paintStreet's grey ground
    // begins.
    p.fillRect(QRectF(0, RoadBottom, width, 45), QColor(150, 148, 145));
}

QPainterPath bubblePath(const QRectF& body, QPointF tailTip, double tailX)
{
    QPainterPath shape;
    // The corner radius is 35% of the body's height, so taller bubbles get rounder ends.
    shape.addRoundedRect(body, body.height() * 0.35, body.height() * 0.35);
    QPainterPath tail;
    // The tail's base is 340 wide and starts 40 inside the body. The union merges tail and body
    // into one outline, so the stroke does not cross the joint.
    tail.moveTo(tailX - 170, body.top() + 40);
    tail.lineTo(tailTip);
    tail.lineTo(tailX + 170, body.top() + 40);
    tail.closeSubpath();
    return shape.united(tail);
}

} // namespace

void paintStreet(QPainter& p, QSize pixels, int streetPosition)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // x and y are scaled separately, so the scene stretches to fill pixels even if the aspect
    // ratio differs from the design.
    p.scale(pixels.width() / double(BackgroundTw.width()), pixels.height() / double(BackgroundTw.height()));
    // The grey ground shows only below the road: sky, fronts, pavement and
    // road cover all above it.
    p.fillRect(QRectF(0, RoadBottom + 45, BackgroundTw.width(), BackgroundTw.height() - RoadBottom - 45),
        QColor(192, 192, 192));
    sky(p);
    garden(p);
    neighbour(p, QRectF(-200, 900, 1265, FrontsBottom - 900), QColor(230, 190, 160), true);
    neighbour(p, QRectF(9555, 1100, 2045, FrontsBottom - 1100), QColor(200, 215, 190), true);
    for (int side = 0; side < 2; ++side)
        shopFront(p, side, Shops::shopAt(streetPosition, side + 1));
    pavementAndRoad(p);
    p.restore();
}

void paintRoof(QPainter& p, const QRectF& box, int side)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The roof's design size is 2955 by 1980 twips.
    toTwips(p, box, QSizeF(2955, 1980));
    // Side 0 gets red tiles; any other side gets purple.
    const QColor tiles = side == 0 ? QColor(186, 74, 54) : QColor(120, 90, 150);
    // A chimney behind the roof.
    p.setPen(QPen(QColor(110, 50, 40), 12));
    p.setBrush(QColor(160, 80, 60));
    // The chimney is drawn before the roof, so the roof covers its lower part.
    p.drawRect(QRectF(side == 0 ? 2100 : 500, 120, 240, 500));
    QPainterPath roof;
    roof.moveTo(-20, WallTop + 80);
    roof.lineTo(600, 40);
    roof.lineTo(2355, 40);
    roof.lineTo(2975, WallTop + 80);
    roof.closeSubpath();
    QLinearGradient shade(0, 40, 0, WallTop + 80);
    shade.setColorAt(0, tiles.lighter(120));
    shade.setColorAt(1, tiles.darker(120));
    p.setPen(QPen(tiles.darker(150), 16));
    p.setBrush(shade);
    p.drawPath(roof);
    p.setPen(QPen(tiles.darker(135), 8));
    for (double y = 160; y < WallTop + 60; y += 120) {
        // The inset follows the roof's sloping edges: 0 at y = 780 and 600 at y = 40. At y = 160
        // it is 600 * 620 / 740, about 503.
        const double inset = 600 * (WallTop + 80 - y) / (WallTop + 40);
        p.drawLine(QPointF(inset, y), QPointF(2955 - inset, y));
    }
    // A dormer window in the middle of the roof.
    window(p, QRectF(1300, 250, 360, 330), QColor(240, 240, 235), false);
    p.restore();
}

void paintHouse(QPainter& p, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The house is drawn in a 2610 by 2865 design space.
    toTwips(p, box, QSizeF(2610, 2865));
    const QColor wall(250, 215, 120);
    QPainterPath gable;
    gable.moveTo(0, 700);
    gable.lineTo(1305, 20);
    gable.lineTo(2610, 700);
    gable.lineTo(2610, 2865);
    gable.lineTo(0, 2865);
    gable.closeSubpath();
    p.setPen(QPen(wall.darker(140), 14));
    p.setBrush(wall);
    p.drawPath(gable);
    // The roof is a band 120 thick that runs along both gable slopes and overhangs the wall by 10
    // on each side.
    QPainterPath roof;
    roof.moveTo(-10, 760);
    roof.lineTo(1305, 0);
    roof.lineTo(2620, 760);
    roof.lineTo(2620, 640);
    roof.lineTo(1305, -100);
    roof.lineTo(-10, 640);
    roof.closeSubpath();
    p.setBrush(QColor(130, 70, 50));
    p.drawPath(roof);
    // A round attic window, two windows and a front door with steps.
    p.setBrush(QColor(160, 205, 240));
    p.setPen(QPen(QColor(255, 255, 250), 30));
    p.drawEllipse(QPointF(1305, 560), 150, 150);
    window(p, QRectF(380, 1050, 560, 600), QColor(255, 255, 250), true);
    window(p, QRectF(1670, 1050, 560, 600), QColor(255, 255, 250), true);
    p.setPen(QPen(QColor(90, 50, 30), 16));
    p.setBrush(QColor(40, 110, 90));
    p.drawRoundedRect(QRectF(1005, 2060, 600, 805), 280, 280);
    p.setBrush(QColor(230, 190, 60));
    p.drawEllipse(QPointF(1500, 2500), 30, 30);
    p.restore();
}

void paintDoor(QPainter& p, const QRectF& box, bool halfOpen)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The door's design size is 690 by 900, which matches DoorWidth.
    toTwips(p, box, QSizeF(690, 900));
    const QColor wood(150, 95, 55);
    QPainterPath leaf;
    if (halfOpen) {
        // Swung inwards: narrower, its far edge taller in the perspective.
        leaf.moveTo(0, 0);
        leaf.lineTo(300, 70);
        leaf.lineTo(300, 830);
        leaf.lineTo(0, 900);
        leaf.closeSubpath();
    } else {
        leaf.addRect(QRectF(0, 0, 690, 900));
    }
    // The grain gradient spans the leaf's own width, 300 half-open and 690 closed, so the shading
    // fits either shape.
    QLinearGradient grain(0, 0, halfOpen ? 300 : 690, 0);
    grain.setColorAt(0, wood.lighter(115));
    grain.setColorAt(1, wood.darker(115));
    p.setPen(QPen(wood.darker(160), 14));
    p.setBrush(grain);
    p.drawPath(leaf);
    const QRectF glass = halfOpen ? QRectF(60, 150, 180, 380) : QRectF(110, 90, 470, 440);
    QLinearGradient pane(glass.topLeft(), glass.bottomRight());
    pane.setColorAt(0, QColor(210, 235, 250));
    pane.setColorAt(1, QColor(150, 195, 230));
    p.setBrush(pane);
    p.drawRect(glass);
    p.setPen(QPen(QColor(255, 255, 255, 160), 14));
    p.drawLine(glass.topLeft() + QPointF(40, 140), glass.topLeft() + QPointF(140, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 190, 60));
    // The knob moves with the leaf, so it stays on the swinging edge.
    p.drawEllipse(halfOpen ? QPointF(250, 520) : QPointF(600, 560), 30, 30);
    p.restore();
}

void paintCoverUp(QPainter& p, const QRectF& box)
{
    // The cover uses the same grey as the ground below the road in paintStreet.
    p.fillRect(box, QColor(192, 192, 192));
}

void paintShopBubble(QPainter& p, const QRectF& box, int side)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    toTwips(p, box, QSizeF(4650, 1500));
    const QRectF body(40, 260, 4570, 1200);
    // The tail points up to the shop's door.
    const QPainterPath shape
        = side == Shops::Right ? bubblePath(body, QPointF(4600, 10), 4150) : bubblePath(body, QPointF(40, 10), 500);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow is the same outline offset by 30 and 40 and drawn first, so the bubble covers all
    // but its lower right edge.
    p.drawPath(shape.translated(30, 40));
    p.setPen(QPen(QColor(200, 170, 60), 22));
    p.setBrush(BubbleYellow);
    p.drawPath(shape);
    p.restore();
}

void paintEndBubble(QPainter& p, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    toTwips(p, box, QSizeF(3900, 1290));
    const QRectF body(40, 40, 3820, 1080);
    QPainterPath shape;
    shape.addRoundedRect(body, 420, 420);
    QPainterPath tail;
    // The tail starts inside the body near the lower right and points down and out toward the
    // corner of the box.
    tail.moveTo(2900, 1000);
    tail.lineTo(3500, 1270);
    tail.lineTo(3250, 900);
    shape = shape.united(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(shape.translated(30, 30));
    QLinearGradient fill(0, 40, 0, 1120);
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, QColor(225, 240, 255));
    p.setPen(QPen(QColor(90, 140, 200), 22));
    p.setBrush(fill);
    p.drawPath(shape);
    p.restore();
}

void paintPanel(QPainter& p, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::white);
    // The panel works in pixels, not twips. The half-pixel inset puts a 1-pixel pen on pixel
    // centres, so the border stays sharp.
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.restore();
}

void paintListPaper(QPainter& p, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    toTwips(p, box, QSizeF(3135, 2415));
    p.setPen(QPen(QColor(130, 130, 130), 15));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0, 0, 3135, 2415));
    // Ruled lines under the list's lines, and a red margin.
    p.setPen(QPen(QColor(160, 200, 240), 12));
    for (int i = 0; i < Shops::MaxShopItems; ++i) {
        // There is one rule per list line: y is 840 for the first line and 2280 for the fifth, 360
        // apart.
        const double y = 480 + 360 * i + 360;
        p.drawLine(QPointF(60, y), QPointF(3075, y));
    }
    p.setPen(QPen(QColor(240, 140, 140), 12));
    p.drawLine(QPointF(90, 450), QPointF(90, 2380));
    p.setPen(QPen(QColor(90, 90, 90), 14));
    // This short, darker line underlines the list's heading.
    p.drawLine(QPointF(120, 440), QPointF(1500, 440));
    p.restore();
}

void paintPhoto(QPainter& p, const QRectF& box, const QPixmap& picture)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The frame is inset 4 on the right and bottom but only 2 on the left and top, which leaves
    // room for the shadow 3 pixels down and right.
    const QRectF frame = box.adjusted(2, 2, -4, -4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(frame.translated(3, 3), 6, 6);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawRoundedRect(frame, 6, 6);
    const QRectF inside = frame.adjusted(6, 6, -6, -6);
    // The picture keeps its aspect ratio and is centred. A 400 by 300 picture in a 200 by 200
    // space becomes 200 by 150, with 25 left above and below.
    QSizeF fitted = QSizeF(picture.size()).scaled(inside.size(), Qt::KeepAspectRatio);
    const QRectF target(inside.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    p.drawPixmap(target, picture, QRectF(picture.rect()));
    p.restore();
}

} // namespace ShopsScene
