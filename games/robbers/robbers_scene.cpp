/*
 * Paints the game's scenery with QPainter: the bank or the police station behind the figures, the
 * blind of the screen, the speech bubbles and the colour panel's card. Each scene is drawn in a
 * fixed 11640 by 8700 design space that paintBackground scales to the widget's pixels, and
 * FloorTop splits wall from floor. Every piece sets its own pen and brush before drawing and later
 * pieces draw over earlier ones. The counter, the desk and the filing cabinet all end at FloorTop
 * - 90, where the skirting begins and the floor tiles follow below it.
 */
#include "games/robbers/robbers_scene.h"

#include "shell/frame/artwork.h"
#include "shell/frame/emoji.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace RobbersScene {

namespace {
// The design space every helper draws in; paintBackground alone maps it onto pixels.
constexpr double SceneW = 11640;
constexpr double SceneH = 8700;
constexpr double FloorTop = 4455; // where the figures stand

// A dark translucent copy of the box, offset 50 right and down, drawn before the object so only
// its lower-right edge shows; save and restore keep the caller's pen and brush.
void softShadow(QPainter& p, const QRectF& box, double radius)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 60, 70, 55));
    p.drawRoundedRect(box.translated(50, 50), radius, radius);
    p.restore();
}

void floorTiles(QPainter& p, QColor light, QColor dark)
{
    const double tile = 580;
    // The light colour fills the whole floor, and only every other tile is then drawn dark.
    p.fillRect(QRectF(0, FloorTop, SceneW, SceneH - FloorTop), light);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    // Each row starts at column row % 2 and steps by two, giving a checkerboard; (8700 - 4455) /
    // 580 makes eight rows, the last one cut off at the scene's foot.
    for (int row = 0; FloorTop + row * tile < SceneH; ++row)
        for (int col = row % 2; col * tile < SceneW; col += 2)
            p.drawRect(QRectF(col * tile, FloorTop + row * tile, tile, tile));
    // The far end of the floor lies in the shade of the wall.
    QLinearGradient shade(0, FloorTop, 0, FloorTop + 1400);
    shade.setColorAt(0, QColor(0, 40, 60, 70));
    shade.setColorAt(1, QColor(0, 40, 60, 0));
    // Painted after the tiles so it darkens both colours alike, fading out 1400 below FloorTop.
    p.fillRect(QRectF(0, FloorTop, SceneW, 1400), shade);
}

void skirting(QPainter& p, QColor colour)
{
    // A 90-high band standing on the floor line, with a lighter 15-high edge along its top.
    p.fillRect(QRectF(0, FloorTop - 90, SceneW, 90), colour);
    p.fillRect(QRectF(0, FloorTop - 90, SceneW, 15), colour.lighter(130));
}

// The band under the ceiling with the building's name.
void frieze(QPainter& p, QColor top, QColor bottom, const QString& name, QColor letters, const QString& emoji)
{
    QLinearGradient band(0, 0, 0, 600);
    band.setColorAt(0, top);
    band.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, SceneW, 600), band);
    p.fillRect(QRectF(0, 585, SceneW, 30), bottom.darker(140));
    // The name's box and the two emoji are all centred on 5820, half the scene's width: the box
    // spans 3600..8040 and the emoji sit at 2900 and 8260.
    Artwork::lettering(p, name, QRectF(3600, 40, 4440, 520), 400, letters, true, u"Comic Sans MS"_s);
    Emoji::paint(p, emoji, QRectF(2900, 60, 480, 480));
    Emoji::paint(p, emoji, QRectF(8260, 60, 480, 480));
}

void wallClock(QPainter& p, const QRectF& box)
{
    softShadow(p, box, box.width() / 2);
    p.setPen(QPen(QColor(70, 70, 80), 40));
    p.setBrush(Qt::white);
    p.drawEllipse(box);
    const QPointF c = box.center();
    const double r = box.width() / 2;
    p.setPen(QPen(QColor(40, 40, 50), 25, Qt::SolidLine, Qt::RoundCap));
    for (int h = 0; h < 12; ++h) {
        // Twelve ticks 30 degrees apart, each the outer 12% of a line reaching 82% of the radius.
        const QLineF tick = QLineF::fromPolar(r * 0.82, h * 30).translated(c);
        p.drawLine(QLineF(c + (tick.p2() - c) * 0.88, tick.p2()));
    }
    p.setPen(QPen(QColor(40, 40, 50), 45, Qt::SolidLine, Qt::RoundCap));
    // QLineF::fromPolar counts degrees anticlockwise from three o'clock, so 60 points to one
    // o'clock and the red hand at 200 lies between nine and eight.
    p.drawLine(QLineF::fromPolar(r * 0.45, 60).translated(c));
    p.setPen(QPen(QColor(200, 40, 40), 25, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QLineF::fromPolar(r * 0.7, 200).translated(c));
}

// ---- The bank ----

void vaultDoor(QPainter& p, QPointF c, double r)
{
    softShadow(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), r);
    QRadialGradient steel(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    steel.setColorAt(0, QColor(235, 240, 245));
    steel.setColorAt(1, QColor(130, 140, 155));
    p.setPen(QPen(QColor(80, 90, 105), 40));
    p.setBrush(steel);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 120, 135), 25));
    p.drawEllipse(c, r * 0.78, r * 0.78);
    // The wheel that opens it.
    p.setPen(QPen(QColor(200, 160, 40), 45, Qt::SolidLine, Qt::RoundCap));
    // Three spokes at 0, 60 and 120 degrees, each drawn right across the centre, make the wheel's
    // six arms.
    for (int a = 0; a < 180; a += 60)
        p.drawLine(
            QLineF::fromPolar(r * 0.42, a).translated(c).p2(), QLineF::fromPolar(r * 0.42, a + 180).translated(c).p2());
    p.setBrush(QColor(230, 190, 60));
    p.drawEllipse(c, r * 0.12, r * 0.12);
    for (int bolt = 0; bolt < 8; ++bolt) {
        // Eight bolts round the rim, offset 22.5 degrees so none lies on a spoke.
        const QPointF at = QLineF::fromPolar(r * 0.9, bolt * 45 + 22.5).translated(c).p2();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 100, 115));
        p.drawEllipse(at, 35, 35);
    }
}

void cashWindow(QPainter& p, const QRectF& box)
{
    softShadow(p, box, 60);
    p.setPen(QPen(QColor(120, 80, 40), 40));
    p.setBrush(QColor(190, 140, 80));
    p.drawRoundedRect(box, 60, 60);
    // The glass leaves 260 at the top for the "Kasse" lettering, drawn between 30 and 260, and 120
    // on the other sides.
    const QRectF glass = box.adjusted(120, 260, -120, -120);
    QLinearGradient shine(glass.topLeft(), glass.bottomRight());
    shine.setColorAt(0, QColor(230, 250, 255));
    shine.setColorAt(1, QColor(170, 215, 235));
    p.setBrush(shine);
    p.setPen(QPen(QColor(110, 75, 35), 25));
    p.drawRect(glass);
    p.setPen(QPen(QColor(150, 150, 160), 20));
    // Bars at each fifth of the glass; stopping 10 short of the right edge keeps one from landing
    // on the frame, so four bars make five panes.
    for (double x = glass.left() + glass.width() / 5; x < glass.right() - 10; x += glass.width() / 5)
        p.drawLine(QPointF(x, glass.top()), QPointF(x, glass.bottom()));
    Artwork::lettering(p, u"Kasse"_s, QRectF(box.left(), box.top() + 30, box.width(), 230), 190, QColor(255, 245, 210),
        true, u"Comic Sans MS"_s);
    Emoji::paint(p, u"💶"_s, QRectF(glass.center().x() - 260, glass.center().y() - 200, 520, 400));
}

void counter(QPainter& p, const QRectF& box)
{
    QLinearGradient wood(box.topLeft(), box.bottomLeft());
    wood.setColorAt(0, QColor(200, 145, 85));
    wood.setColorAt(1, QColor(150, 95, 50));
    p.setPen(QPen(QColor(110, 70, 35), 30));
    p.setBrush(wood);
    p.drawRect(box);
    p.setBrush(QColor(225, 180, 120));
    // The counter top overhangs the front by 60 each side and sits 90 high on it.
    p.drawRect(QRectF(box.left() - 60, box.top() - 90, box.width() + 120, 90));
    p.setPen(QPen(QColor(130, 85, 45), 20));
    p.setBrush(Qt::NoBrush);
    // Panels 700 wide every 860 while one still fits: for the bank's counter from 120 to 3770 they
    // start at 240, 1100, 1960 and 2820.
    for (double x = box.left() + 120; x + 700 < box.right(); x += 860)
        p.drawRoundedRect(QRectF(x, box.top() + 120, 700, box.height() - 240), 40, 40);
}

void paintBank(QPainter& p)
{
    frieze(p, QColor(250, 235, 190), QColor(225, 195, 120), u"BANK"_s, QColor(150, 100, 20), u"🏦"_s);
    vaultDoor(p, QPointF(1050, 1290), 520);
    cashWindow(p, QRectF(2000, 760, 1650, 1080));
    wallClock(p, QRectF(7900, 850, 760, 760));
    // A poster for saving money, on the right.
    softShadow(p, QRectF(9150, 760, 2100, 1080), 40);
    p.setPen(QPen(QColor(150, 110, 30), 30));
    p.setBrush(QColor(255, 250, 225));
    p.drawRoundedRect(QRectF(9150, 760, 2100, 1080), 40, 40);
    Emoji::paint(p, u"🐷"_s, QRectF(9250, 860, 760, 760));
    Artwork::lettering(
        p, u"Spare!"_s, QRectF(9950, 900, 1250, 520), 300, QColor(200, 80, 110), true, u"Comic Sans MS"_s);
    Emoji::paint(p, u"🪙"_s, QRectF(10400, 1380, 380, 380));
    // Height FloorTop - 3510 puts the counter's foot at 4365, where the skirting starts.
    counter(p, QRectF(120, 3420, 3650, FloorTop - 3510));
    Emoji::paint(p, u"💰"_s, QRectF(500, 2930, 480, 480));
    Emoji::paint(p, u"💰"_s, QRectF(1000, 3000, 400, 400));
    Emoji::paint(p, u"🖊️"_s, QRectF(2900, 3050, 350, 350));
    Emoji::paint(p, u"🪴"_s, QRectF(10300, 3100, 1200, 1300));
    Emoji::paint(p, u"🪴"_s, QRectF(7800, 3500, 800, 900));
    skirting(p, QColor(170, 120, 60));
    floorTiles(p, QColor(245, 240, 228), QColor(215, 205, 185));
}

// ---- The police station ----

void wantedBoard(QPainter& p, const QRectF& box)
{
    softShadow(p, box, 50);
    p.setPen(QPen(QColor(120, 80, 40), 45));
    p.setBrush(QColor(205, 160, 105));
    p.drawRoundedRect(box, 50, 50);
    // Two notes with 120 at the edges and between them: (2300 - 360) / 2 gives 970 each, and 120 +
    // 970 + 120 + 970 + 120 fills 2300.
    const double w = (box.width() - 360) / 2;
    for (int i = 0; i < 2; ++i) {
        const QRectF note(box.left() + 120 + i * (w + 120), box.top() + 110, w, box.height() - 220);
        p.setPen(QPen(QColor(170, 160, 140), 15));
        p.setBrush(QColor(255, 252, 240));
        p.drawRect(note);
        Artwork::lettering(p, u"GESUCHT"_s, QRectF(note.left(), note.top() + 20, note.width(), 220), 170,
            QColor(190, 30, 30), true, u"Comic Sans MS"_s);
        Emoji::paint(p, i == 0 ? u"🕵️"_s : u"❓"_s, QRectF(note.left(), note.top() + 260, note.width(), 520));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 40, 40));
        // A red pin at the top centre of each note.
        p.drawEllipse(QPointF(note.center().x(), note.top() + 5), 40, 40);
    }
}

void badge(QPainter& p, QPointF c, double r)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up and alternating between full and half
        // radius, make a five-pointed star.
        const double radius = i % 2 == 0 ? r : r * 0.5;
        const QPointF at = QLineF::fromPolar(radius, 90 + i * 36).translated(c).p2();
        if (i == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    QRadialGradient gold(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    gold.setColorAt(0, QColor(255, 240, 150));
    gold.setColorAt(1, QColor(210, 160, 30));
    p.setPen(QPen(QColor(150, 110, 20), 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(star);
    p.setBrush(QColor(30, 70, 170));
    p.drawEllipse(c, r * 0.32, r * 0.32);
}

void filingCabinet(QPainter& p, const QRectF& box)
{
    QLinearGradient metal(box.topLeft(), box.topRight());
    metal.setColorAt(0, QColor(170, 180, 195));
    metal.setColorAt(1, QColor(120, 130, 150));
    p.setPen(QPen(QColor(80, 90, 105), 30));
    p.setBrush(metal);
    p.drawRect(box);
    // Three equal drawers; each front is inset 60 at the sides and 50 top and bottom, with its
    // handle 80 below the front's top.
    const double drawer = box.height() / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF front = QRectF(box.left() + 60, box.top() + i * drawer + 50, box.width() - 120, drawer - 100);
        p.setBrush(QColor(160, 170, 185));
        p.drawRect(front);
        p.setBrush(QColor(90, 95, 110));
        p.drawRoundedRect(QRectF(front.center().x() - 150, front.top() + 80, 300, 60), 25, 25);
    }
}

void paintPoliceStation(QPainter& p)
{
    frieze(p, QColor(40, 90, 200), QColor(20, 50, 140), u"POLIZEI"_s, Qt::white, u"🚨"_s);
    // The described figures stand aside at the end (from 2610 and to 9045):
    // the wall keeps its pictures clear of them.
    wantedBoard(p, QRectF(200, 740, 2300, 1120));
    badge(p, QPointF(9700, 1250), 440);
    Artwork::lettering(
        p, u"Polizei"_s, QRectF(9250, 1680, 900, 180), 150, QColor(20, 50, 140), true, u"Comic Sans MS"_s);
    wallClock(p, QRectF(10470, 860, 720, 720));
    // The desk with the telephone, and the files in the corner.
    QLinearGradient desk(0, 3450, 0, FloorTop);
    desk.setColorAt(0, QColor(120, 140, 170));
    desk.setColorAt(1, QColor(85, 100, 130));
    p.setPen(QPen(QColor(60, 70, 95), 30));
    p.setBrush(desk);
    // The desk ends at 4365 like the bank's counter; its top board follows, from 3360 to 3450.
    p.drawRect(QRectF(150, 3450, 2300, FloorTop - 3540));
    p.setBrush(QColor(160, 180, 205));
    p.drawRect(QRectF(90, 3360, 2420, 90));
    Emoji::paint(p, u"☎️"_s, QRectF(500, 2920, 480, 480));
    Emoji::paint(p, u"📋"_s, QRectF(1250, 2950, 420, 420));
    Emoji::paint(p, u"🔦"_s, QRectF(1900, 3050, 350, 350));
    filingCabinet(p, QRectF(10150, 3050, 1150, FloorTop - 3140));
    Emoji::paint(p, u"🚓"_s, QRectF(10250, 2550, 950, 520));
    skirting(p, QColor(40, 70, 140));
    floorTiles(p, QColor(215, 222, 235), QColor(190, 200, 220));
}
} // namespace

void paintBackground(QPainter& p, QSize pixels, Place place)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Width and height scale separately, so a widget of another shape stretches the scene rather
    // than cropping it.
    p.scale(pixels.width() / SceneW, pixels.height() / SceneH);
    p.fillRect(QRectF(0, 0, SceneW, SceneH), QColor::fromRgb(SceneColour));
    // Any place other than the bank paints the police station.
    if (place == Place::Bank)
        paintBank(p);
    else
        paintPoliceStation(p);
    p.restore();
}

void paintScreenCloth(QPainter& p, QSizeF size)
{
    // A blind of deep blue cloth with soft folds, a wooden roller and a bar
    // with a pull cord at the bottom.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    // The roller keeps its share of the blind's full height, ScreenRollerTw out of 3975, so it
    // scales with the widget.
    const double roller = h * ScreenRollerTw / 3975.0;
    QLinearGradient cloth(0, 0, w, 0);
    // Seven stops at sixths of the width alternate two blues, giving six soft folds across the
    // cloth.
    for (int fold = 0; fold <= 6; ++fold) {
        const double at = fold / 6.0;
        cloth.setColorAt(at, fold % 2 ? QColor(40, 70, 150) : QColor(60, 95, 180));
    }
    p.fillRect(QRectF(0, 0, w, h), cloth);
    // Faint lines every fourteenth of the height start below the roller and stop short of the bar;
    // qMax keeps the pen at least one pixel wide.
    p.setPen(QPen(QColor(255, 255, 255, 30), qMax(1.0, w / 300)));
    for (double y = roller + h / 14; y < h - h / 20; y += h / 14)
        p.drawLine(QPointF(w * 0.03, y), QPointF(w * 0.97, y));
    QLinearGradient wood(0, 0, 0, roller);
    wood.setColorAt(0, QColor(200, 150, 90));
    wood.setColorAt(0.5, QColor(235, 195, 130));
    wood.setColorAt(1, QColor(150, 100, 55));
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(0, 0, w, roller), roller / 2, roller / 2);
    // The bottom bar is 55% of the roller's height, and the cord runs down its middle from its top
    // to a fifth of it above the foot.
    const double bar = roller * 0.55;
    p.setBrush(QColor(230, 190, 120));
    p.drawRoundedRect(QRectF(0, h - bar, w, bar), bar / 2, bar / 2);
    p.setPen(QPen(QColor(240, 220, 180), qMax(1.0, w / 200)));
    p.drawLine(QPointF(w / 2, h - bar), QPointF(w / 2, h - bar * 0.2));
    p.restore();
}

void paintBubble(QPainter& p, QSizeF size, bool tailLeft)
{
    // The bubble fills the whole size, and tailLeft is passed straight through to choose the side
    // of its tail.
    Artwork::speechBubble(p, QRectF(QPointF(0, 0), size), tailLeft, QColor(255, 255, 225));
}

void paintColourPanel(QPainter& p, QSizeF size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel so the 1.5-wide border stays inside the widget.
    const QRectF card = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(90, 120, 130), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 8, 8);
    // A little paint palette in the corner says what the words are for.
    const double side = size.height() * 0.16;
    Emoji::paint(p, u"🎨"_s, QRectF(size.width() - side * 1.15, size.height() - side * 1.1, side, side));
    p.restore();
}

} // namespace RobbersScene
