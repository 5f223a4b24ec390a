// The eighteen places of the town, each painted inside the rectangle where its
// hot spot lies, in twips. Landmarks stand upright as on a picture map, so a
// child knows them at a glance; yards, squares and water lie flat.
#include "games/town/town_scene.h"
#include "shell/frame/artwork.h"
#include "shell/frame/emoji.h"
#include "shell/frame/painting_bands.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace TownScene::Detail {

namespace {

// The dark brown pen colour shared by walls, windows, doors, clocks and signs, so outlines match
// from place to place.
const QColor Outline(70, 55, 50);

// Paints the shadow before the wall so the wall covers its inner part; roofs, windows and doors
// are painted by the caller afterwards, over the wall.
void wall(QPainter& p, const QRectF& box, QColor colour)
{
    shadow(p, box, 10);
    p.setPen(QPen(Outline, 14));
    p.setBrush(colour);
    outlinedRect(p, box);
}

// Splits the band into `count` equal slots and centres a window 55% of a slot wide in each. For
// the station house, 780 wide with 4 windows, each slot is 195, each window 107.25, set 43.875 in
// from its slot's left edge.
void windowRow(QPainter& p, const QRectF& band, int count, QColor glass = QColor(150, 210, 250))
{
    const double gap = band.width() / count;
    const double w = gap * 0.55;
    p.setPen(QPen(Outline, 10));
    p.setBrush(glass);
    for (int i = 0; i < count; ++i)
        outlinedRect(p, QRectF(band.left() + gap * i + (gap - w) / 2, band.top(), w, band.height()));
}

// A triangle standing on the top edge of `base`, 40 wider on each side so it overhangs the wall,
// with its peak `height` above the middle; its outline is a darker shade of the roof.
void gable(QPainter& p, const QRectF& base, double height, QColor colour)
{
    QPainterPath roof;
    roof.moveTo(base.left() - 40, base.top());
    roof.lineTo(base.center().x(), base.top() - height);
    roof.lineTo(base.right() + 40, base.top());
    roof.closeSubpath();
    p.setPen(QPen(colour.darker(160), 14));
    p.setBrush(colour);
    p.drawPath(roof);
}

// An arched door standing on `bottomCentre`: straight sides rise to `h - w/2`, then a half circle
// of diameter `w` closes the top. For the station door, 110 by 150, the sides rise 95 and the arch
// adds the last 55.
void door(QPainter& p, QPointF bottomCentre, double w, double h, QColor colour = QColor(130, 80, 45))
{
    p.setPen(QPen(Outline, 10));
    p.setBrush(colour);
    QPainterPath arch;
    arch.moveTo(bottomCentre + QPointF(-w / 2, 0));
    arch.lineTo(bottomCentre + QPointF(-w / 2, -h + w / 2));
    // Starting at 180 degrees and sweeping -180 runs from the left side over the top to the right
    // side of the square.
    arch.arcTo(QRectF(bottomCentre.x() - w / 2, bottomCentre.y() - h, w, w), 180, -180);
    arch.lineTo(bottomCentre + QPointF(w / 2, 0));
    arch.closeSubpath();
    p.drawPath(arch);
}

// A grey pole rising `height` from `foot`, with a curved cloth 170 wide flying to the right of its
// top.
void flag(QPainter& p, QPointF foot, double height, QColor colour)
{
    p.setPen(QPen(QColor(90, 90, 90), 12));
    p.drawLine(foot, foot - QPointF(0, height));
    QPainterPath cloth;
    const QPointF top = foot - QPointF(0, height);
    cloth.moveTo(top);
    cloth.quadTo(top + QPointF(90, -30), top + QPointF(170, 20));
    cloth.lineTo(top + QPointF(170, 110));
    cloth.quadTo(top + QPointF(90, 60), top + QPointF(0, 100));
    cloth.closeSubpath();
    p.setPen(QPen(colour.darker(150), 8));
    p.setBrush(colour);
    p.drawPath(cloth);
}

// A white disc with two hands from the centre: a long one straight up and a short one to the
// right, 0.7 and 0.5 of the radius.
void clockFace(QPainter& p, QPointF centre, double r)
{
    p.setPen(QPen(Outline, 10));
    p.setBrush(Qt::white);
    outlinedEllipse(p, centre, r, r);
    p.setPen(QPen(Qt::black, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0, -r * 0.7));
    p.drawLine(centre, centre + QPointF(r * 0.5, 0));
}

// The meadow's edge is dashed; the second tent and the fire are painted after the first tent, so
// where they overlap they lie over it.
void campsite(QPainter& p)
{
    const QRectF meadow(30, 60, 690, 1000);
    p.setPen(QPen(QColor(120, 90, 50), 14, Qt::DashLine));
    p.setBrush(QColor(110, 190, 80));
    outlinedRoundedRect(p, meadow, 120);
    Emoji::paint(p, u"⛺"_s, QRectF(40, 90, 400, 400));
    Emoji::paint(p, u"⛺"_s, QRectF(300, 470, 420, 420));
    Emoji::paint(p, u"🔥"_s, QRectF(90, 610, 220, 220));
}

void railwayStation(QPainter& p)
{
    // The line runs along the top of the town; the train waits at the platform.
    p.setPen(QPen(QColor(120, 95, 70), 40));
    // Sleepers every 110 from 1560 while below 5000, thirty-two of them, painted before the rails
    // so the rails lie over them.
    for (double x = 1560; x < 5000; x += 110)
        p.drawLine(QPointF(x, 70), QPointF(x, 240));
    // The two rails run 30 past the sleepers at each end, to meet the red buffers at 1500 and
    // 5020.
    p.setPen(QPen(QColor(110, 110, 120), 22));
    p.drawLine(QPointF(1530, 110), QPointF(5030, 110));
    p.drawLine(QPointF(1530, 200), QPointF(5030, 200));
    p.setPen(QPen(Outline, 12));
    p.setBrush(QColor(200, 60, 50));
    outlinedRect(p, QRectF(1500, 60, 40, 190));
    outlinedRect(p, QRectF(5020, 60, 40, 190));

    // The train: a locomotive and two carriages.
    const auto carriage = [&p](const QRectF& box, QColor colour) {
        p.setPen(QPen(Outline, 12));
        p.setBrush(colour);
        outlinedRoundedRect(p, box, 40);
        p.setBrush(QColor(190, 230, 255));
        // Windows start 50 in and step 120 while a 70-wide window still ends before the right
        // edge: a 560-wide carriage gets four, the last ending at 480.
        for (double x = box.left() + 50; x + 70 < box.right(); x += 120)
            outlinedRect(p, QRectF(x, box.top() + 30, 70, 60));
        p.setBrush(QColor(50, 50, 50));
        outlinedEllipse(p, QPointF(box.left() + 70, box.bottom()), 32, 32);
        outlinedEllipse(p, QPointF(box.right() - 70, box.bottom()), 32, 32);
    };
    // Carriages at 1560 and 2160 and then the locomotive at 2760 leave a 40 gap between cars; the
    // locomotive's lamp at its right end, 3190, marks its front.
    carriage(QRectF(1560, 20, 560, 170), QColor(60, 150, 90));
    carriage(QRectF(2160, 20, 560, 170), QColor(60, 150, 90));
    // The locomotive with its cab at the back and a funnel at the front.
    p.setPen(QPen(Outline, 12));
    p.setBrush(QColor(210, 50, 45));
    outlinedRoundedRect(p, QRectF(2760, 50, 430, 140), 40);
    // The cab rises 50 above the boiler, from 0 down to the same bottom, with its window and the
    // funnel at 3080 painted over it.
    outlinedRect(p, QRectF(2760, 0, 170, 190));
    p.setBrush(QColor(190, 230, 255));
    outlinedRect(p, QRectF(2790, 30, 110, 70));
    p.setBrush(QColor(60, 60, 60));
    outlinedRect(p, QRectF(3080, 0, 60, 60));
    outlinedEllipse(p, QPointF(2830, 190), 36, 36);
    outlinedEllipse(p, QPointF(3110, 190), 36, 36);
    p.setBrush(QColor(255, 220, 80));
    outlinedEllipse(p, QPointF(3190, 130), 22, 22);

    // The platform and the station house.
    p.setPen(QPen(QColor(150, 140, 120), 10));
    p.setBrush(QColor(215, 205, 185));
    // The platform lies just below the track, and the station house starts 20 below the platform.
    outlinedRect(p, QRectF(2880, 240, 975, 70));
    const QRectF house(2980, 330, 780, 215);
    wall(p, house, QColor(235, 200, 160));
    gable(p, house, 110, QColor(170, 60, 50));
    windowRow(p, QRectF(house.left(), house.top() + 50, house.width(), 90), 4);
    // The clock sits in the gable: centred 40 above the wall with radius 45, it stays below the
    // roof's peak 110 up.
    clockFace(p, QPointF(house.center().x(), house.top() - 40), 45);
    door(p, QPointF(house.center().x(), house.bottom()), 110, 150);
}

void fillingStation(QPainter& p)
{
    p.setPen(QPen(QColor(150, 150, 150), 10));
    p.setBrush(QColor(200, 200, 205));
    // The grey forecourt is painted first; the canopy, pumps and car lie on it.
    outlinedRoundedRect(p, QRectF(6000, 1200, 735, 975), 40);
    // The canopy over the pumps, red and white.
    const QRectF canopy(6060, 1260, 615, 360);
    shadow(p, canopy, 20);
    p.setPen(QPen(Outline, 12));
    p.setBrush(QColor(230, 50, 45));
    outlinedRoundedRect(p, canopy, 30);
    p.setBrush(QColor(245, 240, 225));
    // A cream panel inset 60 on each side, and the lettering uses the same inset box so it sits on
    // the panel.
    outlinedRoundedRect(p, canopy.adjusted(60, 60, -60, -60), 20);
    Artwork::lettering(p, u"24h"_s, canopy.adjusted(60, 60, -60, -60), 120, QColor(230, 50, 45));
    Emoji::paint(p, u"⛽"_s, QRectF(6060, 1660, 300, 300));
    Emoji::paint(p, u"⛽"_s, QRectF(6380, 1660, 300, 300));
    Emoji::paint(p, u"🚗"_s, QRectF(6200, 1900, 300, 260));
}

void postOffice(QPainter& p)
{
    const QRectF house(7500, 160, 795, 440);
    wall(p, house, QColor(255, 205, 20));
    p.setPen(QPen(Outline, 14));
    p.setBrush(QColor(60, 60, 60));
    // A dark sign band above the wall, 30 wider on each side and 120 tall, with the lettering 5
    // inside it.
    outlinedRect(p, QRectF(house.left() - 30, house.top() - 120, house.width() + 60, 120));
    Artwork::lettering(
        p, u"POST"_s, QRectF(house.left(), house.top() - 115, house.width(), 110), 100, QColor(255, 205, 20));
    // The windows fill the right part of the front, leaving the left for the horn picture.
    windowRow(p, QRectF(house.left() + 380, house.top() + 70, 420, 110), 2);
    Emoji::paint(p, u"📯"_s, QRectF(house.left() + 30, house.top() + 30, 330, 250));
    // The door stands 170 right of the middle, below the windows; the letter box goes at the left,
    // near the ground.
    door(p, QPointF(house.center().x() + 170, house.bottom()), 130, 200, QColor(40, 40, 40));
    // A letter box by the door.
    p.setBrush(QColor(255, 205, 20));
    outlinedRoundedRect(p, QRectF(house.left() + 80, house.bottom() - 150, 110, 140), 20);
}

void harbour(QPainter& p)
{
    // A wooden pier out into the river, a moored ship and a sailing boat.
    p.setPen(QPen(QColor(110, 75, 45), 12));
    p.setBrush(QColor(175, 125, 75));
    // The pier deck, with plank joints every 90 across it and two dark bollards on top.
    outlinedRect(p, QRectF(10420, 560, 760, 120));
    for (double x = 10500; x < 11180; x += 90)
        p.drawLine(QPointF(x, 560), QPointF(x, 680));
    p.setBrush(QColor(60, 60, 60));
    outlinedEllipse(p, QPointF(10700, 620), 25, 25);
    outlinedEllipse(p, QPointF(11000, 620), 25, 25);
    Emoji::paint(p, u"🚢"_s, QRectF(10560, 130, 560, 460));
    Emoji::paint(p, u"⛵"_s, QRectF(10900, 660, 340, 340));
    Emoji::paint(p, u"⚓"_s, QRectF(10560, 700, 240, 240));
}

void youthHostel(QPainter& p)
{
    const QRectF house(40, 2360, 650, 720);
    wall(p, house, QColor(250, 240, 215));
    gable(p, house, 260, QColor(70, 140, 90));
    // Half-timbering, as in the country.
    p.setPen(QPen(QColor(120, 80, 50), 18));
    // A beam 300 below the top, and two braces from the top corners down to it, 200 in from each
    // side.
    p.drawLine(house.topLeft() + QPointF(0, 300), house.topRight() + QPointF(0, 300));
    p.drawLine(house.topLeft(), house.topLeft() + QPointF(200, 300));
    p.drawLine(house.topRight(), house.topRight() + QPointF(-200, 300));
    windowRow(p, QRectF(house.left(), house.top() + 80, house.width(), 150), 3);
    // The lower floor has two bands 40% of the width at each side with one window centred in each;
    // the middle fifth holds the door.
    windowRow(p, QRectF(house.left(), house.top() + 400, house.width() * 0.4, 150), 1);
    windowRow(p, QRectF(house.right() - house.width() * 0.4, house.top() + 400, house.width() * 0.4, 150), 1);
    door(p, QPointF(house.center().x(), house.bottom()), 150, 250);
    // The rucksack, 200 tall from 230 above the wall, fits inside the 260-high gable.
    Emoji::paint(p, u"🎒"_s, QRectF(house.center().x() - 110, house.top() - 230, 220, 200));
}

void carPark(QPainter& p)
{
    const QRectF lot(2400, 1680, 735, 615);
    p.setPen(QPen(QColor(90, 95, 105), 12));
    p.setBrush(QColor(150, 155, 165));
    outlinedRoundedRect(p, lot, 40);
    p.setPen(QPen(Qt::white, 16));
    // Four bay lines at 60, 265, 470 and 675 from the left make three bays along the top and three
    // along the bottom, with a 95-wide aisle between their ends.
    for (int i = 0; i <= 3; ++i) {
        const double x = lot.left() + 60 + i * 205;
        p.drawLine(QPointF(x, lot.top() + 40), QPointF(x, lot.top() + 260));
        p.drawLine(QPointF(x, lot.bottom() - 260), QPointF(x, lot.bottom() - 40));
    }
    // Cars go in the first and third top bays and the taxi in the middle bottom bay; the sign
    // fills the middle top bay.
    Emoji::paint(p, u"🚗"_s, QRectF(lot.left() + 70, lot.top() + 50, 190, 190));
    Emoji::paint(p, u"🚙"_s, QRectF(lot.left() + 480, lot.top() + 50, 190, 190));
    Emoji::paint(p, u"🚕"_s, QRectF(lot.left() + 275, lot.bottom() - 240, 190, 190));
    // The blue sign with its white P.
    const QRectF sign(lot.left() + 300, lot.top() + 40, 150, 150);
    p.setPen(QPen(Qt::white, 14));
    p.setBrush(QColor(30, 90, 200));
    outlinedRoundedRect(p, sign, 20);
    Artwork::lettering(p, u"P"_s, sign, 120, Qt::white);
}

void hotel(QPainter& p)
{
    const QRectF house(6060, 2380, 615, 1010);
    wall(p, house, QColor(240, 175, 150));
    p.setPen(QPen(Outline, 14));
    p.setBrush(QColor(120, 40, 60));
    // The sign band overhangs the wall by 20 on each side, like the post office's.
    outlinedRect(p, QRectF(house.left() - 20, house.top() - 130, house.width() + 40, 130));
    Artwork::lettering(
        p, u"HOTEL"_s, QRectF(house.left(), house.top() - 125, house.width(), 120), 90, QColor(255, 230, 120));
    // Four floors of three windows 190 apart, from 60 to 740 below the top; odd floors get the lit
    // yellow glass.
    for (int floor = 0; floor < 4; ++floor)
        windowRow(p, QRectF(house.left(), house.top() + 60 + floor * 190, house.width(), 110), 3,
            floor % 2 ? QColor(255, 235, 160) : QColor(150, 210, 250));
    p.setPen(QPen(Outline, 10));
    p.setBrush(QColor(120, 40, 60));
    // An awning 320 wide over the door, whose top lies 150 above the ground.
    outlinedRect(p, QRectF(house.center().x() - 160, house.bottom() - 200, 320, 50));
    door(p, QPointF(house.center().x(), house.bottom()), 180, 150, QColor(230, 200, 120));
    Artwork::lettering(
        p, u"★★★"_s, QRectF(house.left(), house.top() + 760, house.width(), 100), 70, QColor(220, 160, 0));
}

void hospital(QPainter& p)
{
    // Seen from above: a white block with the red cross on its roof and a
    // landing place for the helicopter.
    const QRectF roof(6870, 1360, 675, 2460);
    shadow(p, roof, 30);
    p.setPen(QPen(QColor(150, 150, 160), 14));
    p.setBrush(QColor(248, 248, 250));
    outlinedRoundedRect(p, roof, 30);
    p.setPen(QPen(QColor(200, 200, 210), 10));
    // Seams across the roof every 200 from 200 below its top, stopping 30 short of each side.
    for (double y = roof.top() + 200; y < roof.bottom(); y += 200)
        p.drawLine(QPointF(roof.left() + 30, y), QPointF(roof.right() - 30, y));
    // With no pen, the two bars of the cross are painted as fill only, so they join without a line
    // where they cross.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 30, 40));
    // The cross is two 180 by 540 bars crossing at right angles, 620 below the roof's top.
    const QPointF cross(roof.center().x(), roof.top() + 620);
    outlinedRect(p, QRectF(cross.x() - 90, cross.y() - 270, 180, 540));
    outlinedRect(p, QRectF(cross.x() - 270, cross.y() - 90, 540, 180));
    // The landing pad is a green disc of radius 260 with a thick yellow ring, 1520 below the top,
    // with the H inside a 400 box.
    const QPointF pad(roof.center().x(), roof.top() + 1520);
    p.setPen(QPen(QColor(240, 200, 30), 24));
    p.setBrush(QColor(90, 160, 90));
    outlinedEllipse(p, pad, 260, 260);
    Artwork::lettering(p, u"H"_s, QRectF(pad.x() - 200, pad.y() - 200, 400, 400), 300, Qt::white);
    Emoji::paint(p, u"🚑"_s, QRectF(roof.left() + 60, roof.bottom() - 480, 560, 440));
}

void bridge(QPainter& p)
{
    // Parapets along the street where it crosses the river.
    const double y = junctionCentre(10).y();
    // Each parapet's middle lies 40 outside the street's half-width, and the parapet is 90 deep
    // around it.
    const double half = StreetWidthTw / 2.0 + 40;
    p.setPen(QPen(QColor(120, 110, 100), 12));
    p.setBrush(QColor(190, 180, 165));
    for (double side : { -1.0, 1.0 }) {
        const QRectF rail(10470, y + side * half - 45, 1000, 90);
        shadow(p, rail, 10);
        outlinedRect(p, rail);
        // Posts across each parapet every 150 from 10520 while below 11400.
        for (double x = 10520; x < 11400; x += 150)
            p.drawLine(QPointF(x, rail.top()), QPointF(x, rail.bottom()));
    }
    p.setPen(Qt::NoPen);
    // A translucent blue strip 45 below the lower parapet's middle, painted without an outline.
    p.setBrush(QColor(40, 90, 150, 90));
    outlinedRect(p, QRectF(10480, y + half + 45, 920, 70));
    Emoji::paint(p, u"🚣"_s, QRectF(10900, 1960, 300, 300));
}

void church(QPainter& p)
{
    const QRectF nave(1440, 3560, 615, 400);
    wall(p, nave, QColor(245, 235, 210));
    gable(p, nave, 160, QColor(150, 70, 50));
    // The steeple in front, with its cross.
    const QRectF tower(1650, 3330, 200, 630);
    p.setPen(QPen(Outline, 14));
    p.setBrush(QColor(250, 245, 230));
    outlinedRect(p, tower);
    QPainterPath spire;
    spire.moveTo(tower.left() - 20, tower.top());
    spire.lineTo(tower.center().x(), tower.top() - 220);
    spire.lineTo(tower.right() + 20, tower.top());
    spire.closeSubpath();
    p.setBrush(QColor(80, 120, 160));
    p.drawPath(spire);
    p.setPen(QPen(QColor(200, 160, 40), 18));
    // A gold cross on the spire's peak: the upright reaches 110 higher, and the crossbar, 90 wide,
    // crosses it 60 above the peak.
    p.drawLine(QPointF(tower.center().x(), tower.top() - 220), QPointF(tower.center().x(), tower.top() - 330));
    p.drawLine(
        QPointF(tower.center().x() - 45, tower.top() - 280), QPointF(tower.center().x() + 45, tower.top() - 280));
    clockFace(p, QPointF(tower.center().x(), tower.top() + 110), 60);
    door(p, QPointF(tower.center().x(), tower.bottom()), 120, 220);
    p.setPen(QPen(Outline, 10));
    p.setBrush(QColor(120, 180, 240));
    // Round windows at 1520 and 1935, on the nave either side of the tower, which spans 1650 to
    // 1850.
    for (double x : { 1520.0, 1935.0 })
        outlinedEllipse(p, QPointF(x, 3760), 45, 70);
}

void townHall(QPainter& p)
{
    const QRectF house(2790, 3620, 1035, 340);
    wall(p, house, QColor(235, 220, 190));
    gable(p, house, 120, QColor(160, 70, 55));
    // Two window groups each 40% of the width at the ends leave the middle fifth for the tower.
    windowRow(p, QRectF(house.left(), house.top() + 60, house.width() * 0.4, 110), 2);
    windowRow(p, QRectF(house.right() - house.width() * 0.4, house.top() + 60, house.width() * 0.4, 110), 2);
    const QRectF tower(3200, 3400, 220, 560);
    p.setPen(QPen(Outline, 14));
    p.setBrush(QColor(225, 205, 165));
    outlinedRect(p, tower);
    p.setBrush(QColor(160, 70, 55));
    // A cap 20 wider on each side and 50 tall, starting 40 above the tower; the flag rises from
    // its top.
    outlinedRect(p, QRectF(tower.left() - 20, tower.top() - 40, tower.width() + 40, 50));
    clockFace(p, QPointF(tower.center().x(), tower.top() + 110), 70);
    door(p, QPointF(tower.center().x(), tower.bottom()), 130, 200);
    flag(p, QPointF(tower.center().x(), tower.top() - 40), 220, QColor(250, 200, 30));
}

void marketPlace(QPainter& p)
{
    // A cobbled square where the four streets meet, with a stall at each
    // corner; it lies over the crossing, so it is painted after the streets.
    const QRectF square(5040, 3720, 1215, 975);
    p.setPen(QPen(QColor(170, 140, 105), 16));
    p.setBrush(QColor(226, 204, 168));
    outlinedRoundedRect(p, square, 140);
    // The clip limits the cobble grid to 10 inside the square's edge; restore lifts it, so the
    // ring and stalls are not clipped.
    p.save();
    p.setClipRect(square.adjusted(10, 10, -10, -10));
    p.setPen(QPen(QColor(205, 180, 140), 8));
    // Cobble joints every 80 both ways, from the square's left and top edges.
    for (double x = square.left(); x < square.right(); x += 80)
        p.drawLine(QPointF(x, square.top()), QPointF(x, square.bottom()));
    for (double y = square.top(); y < square.bottom(); y += 80)
        p.drawLine(QPointF(square.left(), y), QPointF(square.right(), y));
    p.restore();
    // A ring of darker stones marks the middle, where the walker stands.
    const QPointF c = junctionCentre(13);
    p.setPen(QPen(QColor(180, 150, 110), 30));
    p.setBrush(Qt::NoBrush);
    outlinedEllipse(p, c, 190, 190);
    // One stall 35 to 40 in from each corner of the square, in the order top left, top right,
    // bottom left, bottom right, matching `goods`.
    const QRectF stalls[] = { QRectF(5080, 3750, 300, 250), QRectF(5915, 3750, 300, 250), QRectF(5080, 4415, 300, 250),
        QRectF(5915, 4415, 300, 250) };
    const QString goods[] = { u"🍎"_s, u"🥕"_s, u"🧀"_s, u"🌻"_s };
    for (int i = 0; i < 4; ++i) {
        const QRectF& stall = stalls[i];
        shadow(p, stall, 10);
        p.setPen(QPen(Outline, 10));
        p.setBrush(Qt::white);
        outlinedRect(p, stall);
        p.setPen(Qt::NoPen);
        // Stalls 1 and 2 are blue, 0 and 3 red, so the corners facing each other across the square
        // share a colour.
        p.setBrush(i == 1 || i == 2 ? QColor(40, 140, 220) : QColor(225, 50, 50));
        // Awning stripes 50 wide every 100; the width is cut at the stall's edge, and the loop
        // stops 5 short so no sliver is drawn. A 300-wide stall gets three stripes.
        for (double x = stall.left(); x < stall.right() - 5; x += 100)
            outlinedRect(p, QRectF(x, stall.top(), qMin(50.0, stall.right() - x), stall.height()));
        Emoji::paint(p, goods[i], QRectF(stall.center().x() - 110, stall.center().y() - 110, 220, 220));
    }
}

void stadium(QPainter& p)
{
    // A rounded rectangle with corner radius half its height has fully round ends, here and for
    // the two rings inside.
    const QRectF bowl(8300, 4580, 1415, 935);
    shadow(p, bowl, bowl.height() / 2);
    p.setPen(QPen(Outline, 14));
    p.setBrush(QColor(200, 70, 70));
    outlinedRoundedRect(p, bowl, bowl.height() / 2);
    p.setBrush(QColor(240, 240, 240));
    // The stands ring is 80 inside the bowl and the blue ring 150 inside; the pitch is 300 in at
    // the sides and 220 at top and bottom, 815 by 495.
    const QRectF stands = bowl.adjusted(80, 80, -80, -80);
    outlinedRoundedRect(p, stands, stands.height() / 2);
    p.setBrush(QColor(40, 110, 210));
    const QRectF inner = bowl.adjusted(150, 150, -150, -150);
    outlinedRoundedRect(p, inner, inner.height() / 2);
    const QRectF pitch = bowl.adjusted(300, 220, -300, -220);
    p.setBrush(QColor(70, 170, 70));
    p.setPen(QPen(Qt::white, 12));
    outlinedRect(p, pitch);
    p.drawLine(QPointF(pitch.center().x(), pitch.top()), QPointF(pitch.center().x(), pitch.bottom()));
    p.setBrush(Qt::NoBrush);
    outlinedEllipse(p, pitch.center(), 90, 90);
    // A 90 by 220 box at each end of the pitch, centred on its middle line.
    outlinedRect(p, QRectF(pitch.left(), pitch.center().y() - 110, 90, 220));
    outlinedRect(p, QRectF(pitch.right() - 90, pitch.center().y() - 110, 90, 220));
    Emoji::paint(p, u"⚽"_s, QRectF(pitch.center().x() + 60, pitch.center().y() - 40, 110, 110));
}

void school(QPainter& p)
{
    // The schoolyard with a hopscotch, then the school house with its bell.
    p.setPen(QPen(QColor(170, 150, 120), 12));
    p.setBrush(QColor(225, 210, 180));
    // The yard is painted first; the school house stands on its top edge at 4900.
    outlinedRoundedRect(p, QRectF(10580, 4900, 820, 480), 60);
    p.setPen(QPen(Qt::white, 10));
    p.setBrush(Qt::NoBrush);
    // Four 90 squares in a row for the hopscotch.
    for (int i = 0; i < 4; ++i)
        outlinedRect(p, QRectF(10660 + i * 90, 5200, 90, 90));
    Emoji::paint(p, u"⚽"_s, QRectF(11150, 5150, 150, 150));
    const QRectF house(10600, 4480, 790, 420);
    wall(p, house, QColor(200, 100, 70));
    gable(p, house, 170, QColor(110, 70, 60));
    windowRow(p, QRectF(house.left(), house.top() + 80, house.width(), 120), 4);
    door(p, QPointF(house.center().x(), house.bottom()), 140, 180);
    // The clock is centred 60 above the wall, inside the 170-high gable, with the bell above the
    // roof.
    clockFace(p, QPointF(house.center().x(), house.top() - 60), 50);
    Emoji::paint(p, u"🔔"_s, QRectF(house.center().x() - 80, house.top() - 330, 160, 160));
}

void castle(QPainter& p)
{
    const QColor stone(200, 195, 210);
    // `count` merlons with gaps of the same width between them, 60 tall above `top`. The width is
    // `width / (2 * count - 1)`, so the keep's 440 with four merlons gives about 62.9, and the
    // last merlon ends exactly at the right edge.
    const auto battlements = [&p](const QRectF& top, int count) {
        const double w = top.width() / (2 * count - 1);
        for (int i = 0; i < count; ++i)
            outlinedRect(p, QRectF(top.left() + 2 * i * w, top.top() - 60, w, 60));
    };
    const QRectF keep(150, 5740, 440, 380);
    wall(p, keep, stone);
    p.setPen(QPen(Outline, 12));
    p.setBrush(stone);
    battlements(keep, 4);
    // Two towers at 30 and 560 overlap the keep's sides, which run from 150 to 590, and are
    // painted after it, so they stand in front.
    for (double x : { 30.0, 560.0 }) {
        const QRectF tower(x, 5620, 150, 500);
        p.setPen(QPen(Outline, 12));
        p.setBrush(stone.darker(108));
        outlinedRect(p, tower);
        QPainterPath roof;
        roof.moveTo(tower.left() - 25, tower.top());
        roof.lineTo(tower.center().x(), tower.top() - 170);
        roof.lineTo(tower.right() + 25, tower.top());
        roof.closeSubpath();
        p.setBrush(QColor(60, 90, 190));
        p.drawPath(roof);
        flag(p, QPointF(tower.center().x(), tower.top() - 160), 10, QColor(230, 40, 40));
        p.setBrush(QColor(60, 50, 70));
        outlinedRect(p, QRectF(tower.center().x() - 20, tower.top() + 100, 40, 80));
    }
    door(p, QPointF(keep.center().x(), keep.bottom()), 170, 230, QColor(110, 70, 40));
    p.setBrush(QColor(60, 50, 70));
    // Two dark windows on the keep, 70 in from each side.
    outlinedRect(p, QRectF(keep.left() + 70, keep.top() + 80, 50, 90));
    outlinedRect(p, QRectF(keep.right() - 120, keep.top() + 80, 50, 90));
}

void touristOffice(QPainter& p)
{
    const QRectF house(2430, 5260, 420, 260);
    wall(p, house, QColor(225, 240, 220));
    gable(p, house, 100, QColor(90, 140, 80));
    door(p, QPointF(house.center().x(), house.bottom()), 100, 150);
    windowRow(p, QRectF(house.left(), house.top() + 50, house.width() * 0.3, 90), 1);
    // A post 260 tall downward from its top point, with the green information board centred on
    // that top point.
    const QPointF sign(2900, 5250);
    p.setPen(QPen(QColor(90, 90, 90), 14));
    p.drawLine(sign, sign + QPointF(0, 260));
    p.setPen(QPen(Qt::white, 14));
    p.setBrush(QColor(40, 150, 60));
    outlinedRoundedRect(p, QRectF(sign.x() - 90, sign.y() - 110, 180, 180), 30);
    Artwork::lettering(p, u"i"_s, QRectF(sign.x() - 90, sign.y() - 110, 180, 180), 150, Qt::white);
}

void policeStation(QPainter& p)
{
    // The station's green sign band and door share one colour.
    const QRectF house(4590, 5180, 680, 330);
    wall(p, house, QColor(235, 240, 245));
    p.setPen(QPen(Outline, 14));
    p.setBrush(QColor(40, 110, 70));
    outlinedRect(p, QRectF(house.left() - 20, house.top() - 110, house.width() + 40, 110));
    Artwork::lettering(p, u"POLIZEI"_s, QRectF(house.left(), house.top() - 105, house.width(), 100), 80, Qt::white);
    // The blue lamp above the sign.
    p.setPen(QPen(Outline, 8));
    p.setBrush(QColor(60, 140, 255));
    // The lamp's centre is 30 above the sign band, and its radius 40 lets it overlap the band.
    outlinedEllipse(p, QPointF(house.center().x(), house.top() - 140), 40, 40);
    windowRow(p, QRectF(house.left(), house.top() + 60, house.width() * 0.45, 100), 2);
    door(p, QPointF(house.right() - 150, house.bottom()), 120, 190, QColor(40, 110, 70));
    // The police car stands at the left of the front, against the ground.
    Emoji::paint(p, u"🚓"_s, QRectF(house.left() + 20, house.bottom() - 190, 240, 190));
}

} // namespace

// Paints each place whose reach meets the area being shown, in table order, so later places lie
// over earlier ones where they touch.
void paintPlaces(QPainter& p)
{
    // Each place with the part of the town its picture may cover, shadows
    // and soft edges included: a band of the picture that misses it leaves
    // it out.
    struct PlacePicture {
        void (*paint)(QPainter&);
        QRectF reach;
    };
    // The table holds function pointers and fixed rectangles, so it is built once and shared by
    // every call.
    static const PlacePicture places[] = {
        { campsite, QRectF(QPointF(-40, -10), QPointF(790, 1130)) },
        { railwayStation, QRectF(QPointF(1430, -200), QPointF(5130, 660)) },
        { fillingStation, QRectF(QPointF(5930, 1130), QPointF(6800, 2240)) },
        { postOffice, QRectF(QPointF(7400, -30), QPointF(8400, 710)) },
        { harbour, QRectF(QPointF(10350, 140), QPointF(11250, 1020)) },
        { youthHostel, QRectF(QPointF(-200, 2030), QPointF(800, 3190)) },
        { carPark, QRectF(QPointF(2330, 1610), QPointF(3210, 2370)) },
        { hotel, QRectF(QPointF(5970, 2180), QPointF(6780, 3500)) },
        { hospital, QRectF(QPointF(6800, 1290), QPointF(7660, 3930)) },
        { bridge, QRectF(QPointF(10400, 1940), QPointF(11580, 3000)) },
        { church, QRectF(QPointF(1330, 2920), QPointF(2160, 4070)) },
        { townHall, QRectF(QPointF(2680, 3060), QPointF(3940, 4070)) },
        { marketPlace, QRectF(QPointF(4970, 3650), QPointF(6330, 4780)) },
        { stadium, QRectF(QPointF(8230, 4510), QPointF(9820, 5620)) },
        { school, QRectF(QPointF(10490, 4110), QPointF(11500, 5450)) },
        { castle, QRectF(QPointF(-200, 5370), QPointF(880, 6230)) },
        { touristOffice, QRectF(QPointF(2320, 5070), QPointF(3060, 5630)) },
        { policeStation, QRectF(QPointF(4500, 4930), QPointF(5380, 5620)) },
    };
    // Taking the shown area from the painter lets one band of a picture skip every place outside
    // it.
    const QRectF shown = PaintingBands::shownArea(p);
    // Save and restore around the loop, so pens, brushes and clips left by a place do not reach
    // what the caller paints next.
    p.save();
    for (const PlacePicture& place : places)
        if (shown.intersects(place.reach))
            place.paint(p);
    p.restore();
}

} // namespace TownScene::Detail
