/*
 * Paints the parts of the family game window: the room behind everything with Jürgen standing in
 * it, the open album and its cover, the photo frames and their corners, the question table, the
 * phrase list, the album buttons, the speech bubble and a generated portrait for each person. Most
 * painters map a fixed size in twips onto the control's actual size through inTwips, so their
 * coordinates do not depend on pixels; the corners, buttons, bubble and photo draw straight in
 * pixels instead. Every public painter saves and restores the painter around its work, leaving the
 * caller's state as it was. assets() extends the rules' recording list with one picture per
 * person, named by pictureFile and rendered by portrait.
 */
#include "games/family/family_scene.h"

#include "shell/frame/artwork.h"

#include "games/family/family_rules.h"
#include "shell/frame/emoji.h"
#include "shell/frame/stamp.h"
#include "shell/frame/twips.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

using namespace Qt::StringLiterals;

namespace FamilyScene {

namespace {

// The album's green, shared by the open pages' base and the middle of the cover's gradient.
const QColor AlbumGreen(0x00, 0x80, 0x00);
const QColor Cream(255, 248, 228);

// Lets the painter draw in the control's twips.
void inTwips(QPainter& p, QSizeF size, QSize twips)
{
    // The scale stays on the painter, so every caller saves before and restores after; a control
    // 600 pixels wide for 12000 twips scales by 0.05.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(size.width() / twips.width(), size.height() / twips.height());
}

// ---- The room ----

void paintWall(QPainter& p)
{
    // The wall fills the top 7300 twips; paintFloor starts at exactly 7300, so the two meet
    // without a gap.
    QLinearGradient wall(0, 0, 0, 7300);
    wall.setColorAt(0, QColor(255, 236, 212));
    wall.setColorAt(1, QColor(255, 214, 176));
    p.fillRect(QRectF(0, 0, SceneTw.width(), 7300), wall);
    // A quiet wallpaper of small diamonds in rows, stamped.
    const QPainterPath diamond = diamondShape(45, 60);
    QList<QPointF> places;
    // 24 rows by 32 columns make 768 diamonds; every odd row shifts half a column (190) to the
    // right, so the rows interlock.
    for (int row = 0; row < 24; ++row)
        for (int col = 0; col < 32; ++col)
            places.append(QPointF(col * 380.0 + (row % 2 ? 190 : 0), row * 300.0 + 150));
    // One diamond shape, no outline and alpha 70, is stamped at every place, keeping the pattern
    // faint behind the rest.
    Stamp(p, diamond, Qt::NoPen, QColor(240, 180, 130, 70)).drawAt(p, places);
    // The skirting board.
    QLinearGradient skirting(0, 7080, 0, 7300);
    skirting.setColorAt(0, QColor(250, 245, 235));
    skirting.setColorAt(1, QColor(215, 200, 180));
    // The skirting fills the last 220 twips of the wall, from 7080 down to the floor line at 7300.
    p.fillRect(QRectF(0, 7080, SceneTw.width(), 220), skirting);
}

void paintFloor(QPainter& p)
{
    QLinearGradient boards(0, 7300, 0, SceneTw.height());
    boards.setColorAt(0, QColor(176, 112, 62));
    boards.setColorAt(1, QColor(140, 84, 44));
    p.fillRect(QRectF(0, 7300, SceneTw.width(), SceneTw.height() - 7300), boards);
    p.setPen(QPen(QColor(110, 64, 30, 120), 12));
    // Lines between the boards every 280 twips, starting at 7540, one board height below the
    // floor's top edge.
    for (int y = 7540; y < SceneTw.height(); y += 280)
        p.drawLine(QPointF(0, y), QPointF(SceneTw.width(), y));
    // Six rows of boards, each 280 twips high; the ends of the boards fall every 1800 twips, row 0
    // from 500 and row 1 from 1400, so joints in neighbouring rows never line up.
    for (int row = 0; row < 6; ++row) {
        const double y = 7300 + row * 280;
        for (double x = (row % 2) * 900.0 + 500; x < SceneTw.width(); x += 1800)
            p.drawLine(QPointF(x, y), QPointF(x, y + 280));
    }
    // A round rug under Jürgen's feet.
    QRadialGradient rug(QPointF(1650, 7640), 1500);
    rug.setColorAt(0, QColor(214, 90, 80));
    rug.setColorAt(0.75, QColor(190, 60, 60));
    rug.setColorAt(1, QColor(150, 40, 45));
    p.setBrush(rug);
    p.setPen(QPen(QColor(250, 210, 120), 30, Qt::DashLine));
    p.drawEllipse(QPointF(1650, 7660), 1500, 330);
}

void paintWindow(QPainter& p)
{
    // A window on the garden at the right, behind the phrase list.
    const QRectF frame(9240, 560, 1820, 2800);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 70, 40, 60));
    // The darker copy offset by 60 is painted first and then covered by the frame, leaving a
    // shadow at the lower right.
    p.drawRoundedRect(frame.translated(60, 60), 60, 60);
    p.setBrush(QColor(250, 250, 245));
    p.drawRoundedRect(frame, 60, 60);
    // The glass is inset 120 twips on every side, which leaves the white frame showing round it.
    const QRectF glass = frame.adjusted(120, 120, -120, -120);
    QLinearGradient sky(glass.topLeft(), glass.bottomLeft());
    sky.setColorAt(0, QColor(110, 180, 250));
    sky.setColorAt(0.7, QColor(200, 230, 255));
    // The stops at 0.7 and 0.71 change colour almost at once, giving a sharp horizon between sky
    // and grass.
    sky.setColorAt(0.71, QColor(120, 190, 90));
    sky.setColorAt(1, QColor(90, 160, 70));
    p.fillRect(glass, sky);
    Emoji::paint(p, u"☀️"_s, QRectF(glass.left() + 120, glass.top() + 120, 600, 600));
    Emoji::paint(p, u"🌳"_s, QRectF(glass.right() - 1100, glass.bottom() - 1500, 1000, 1300));
    Emoji::paint(p, u"🌷"_s, QRectF(glass.left() + 200, glass.bottom() - 560, 400, 460));
    // The glazing bars.
    p.setPen(QPen(QColor(250, 250, 245), 70));
    p.drawLine(QPointF(glass.center().x(), glass.top()), QPointF(glass.center().x(), glass.bottom()));
    // The crossbar sits at 45 % of the glass height, above its middle.
    p.drawLine(QPointF(glass.left(), glass.top() + glass.height() * 0.45),
        QPointF(glass.right(), glass.top() + glass.height() * 0.45));
    // Curtains, gathered at the sides.
    for (int side = 0; side < 2; ++side) {
        // Each curtain starts 200 twips outside the frame; dir mirrors the right one, so both hang
        // inwards, 560 wide at the top and narrowing to 330 at the hem.
        const double x0 = side == 0 ? frame.left() - 200 : frame.right() + 200;
        const double dir = side == 0 ? 1 : -1;
        QPainterPath curtain;
        curtain.moveTo(x0, frame.top() - 150);
        curtain.lineTo(x0 + dir * 560, frame.top() - 150);
        curtain.cubicTo(QPointF(x0 + dir * 420, frame.top() + 1200), QPointF(x0 + dir * 200, frame.top() + 1700),
            QPointF(x0 + dir * 330, frame.bottom() + 250));
        curtain.lineTo(x0, frame.bottom() + 250);
        curtain.closeSubpath();
        QLinearGradient cloth(QPointF(x0, 0), QPointF(x0 + dir * 560, 0));
        cloth.setColorAt(0, QColor(200, 70, 50));
        cloth.setColorAt(0.5, QColor(235, 110, 80));
        cloth.setColorAt(1, QColor(190, 60, 45));
        p.setPen(QPen(QColor(150, 40, 30), 15));
        p.setBrush(cloth);
        p.drawPath(curtain);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 95, 55));
    // The rail is drawn last, across both curtain tops, 230 twips beyond the frame on each side.
    p.drawRoundedRect(QRectF(frame.left() - 230, frame.top() - 230, frame.width() + 460, 110), 50, 50);
}

void paintPlant(QPainter& p)
{
    // A flat translucent shadow under the pot grounds the plant on the floor.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 50, 20, 70));
    p.drawEllipse(QPointF(10750, 7520), 560, 90);
    Emoji::paint(p, u"🪴"_s, QRectF(10150, 6000, 1200, 1550));
    Emoji::paint(p, u"🐈"_s, QRectF(2250, 6820, 850, 720));
}

// ---- Jürgen ----

void paintJuergen(QPainter& p)
{
    // Every part of Jürgen is placed relative to this centre line, and drawn back to front:
    // shadow, legs, hanging arm, sweater, raised arm, neck and collar, then the face on top.
    const double cx = 1560;
    p.save();
    // His shadow on the rug.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 20, 10, 70));
    p.drawEllipse(QPointF(cx, 7640), 820, 110);

    // Legs in jeans, trainers on his feet.
    const QColor denim(58, 100, 170);
    for (int side = 0; side < 2; ++side) {
        // Each leg is 380 wide; the left spans cx - 440 to cx - 60 and the right cx + 60 to cx +
        // 440, leaving 120 between them.
        const QRectF leg(side == 0 ? cx - 440 : cx + 60, 5500, 380, 1980);
        QLinearGradient shade(leg.topLeft(), leg.topRight());
        shade.setColorAt(0, denim.lighter(115));
        shade.setColorAt(1, denim.darker(120));
        p.setBrush(shade);
        p.setPen(QPen(denim.darker(160), 15));
        p.drawRoundedRect(leg, 90, 90);
        const QRectF shoe(side == 0 ? cx - 560 : cx + 20, 7380, 540, 250);
        p.setBrush(QColor(220, 50, 50));
        p.setPen(QPen(QColor(140, 25, 25), 15));
        p.drawRoundedRect(shoe, 120, 120);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        // An 80-twip white strip along each shoe's bottom edge forms the sole.
        p.drawRoundedRect(QRectF(shoe.left(), shoe.bottom() - 80, shoe.width(), 80), 40, 40);
    }

    // The arm that hangs down, behind the body.
    const QColor sweater(60, 160, 90);
    // A 320-wide round-capped pen draws the whole sleeve as one line; it is darker than the
    // sweater because it hangs behind the body.
    QPen sleeve(sweater.darker(110), 320, Qt::SolidLine, Qt::RoundCap);
    p.setPen(sleeve);
    p.drawLine(QPointF(cx - 560, 3850), QPointF(cx - 820, 5250));
    p.setPen(QPen(QColor(150, 90, 50), 12));
    p.setBrush(QColor(250, 205, 160));
    p.drawEllipse(QPointF(cx - 830, 5420), 170, 170);

    // The sweater, striped.
    QPainterPath body;
    body.moveTo(cx - 520, 3560);
    body.cubicTo(QPointF(cx - 720, 3650), QPointF(cx - 700, 4300), QPointF(cx - 680, 5700));
    body.lineTo(cx + 680, 5700);
    body.cubicTo(QPointF(cx + 700, 4300), QPointF(cx + 720, 3650), QPointF(cx + 520, 3560));
    body.closeSubpath();
    p.setPen(QPen(sweater.darker(150), 18));
    p.setBrush(sweater);
    p.drawPath(body);
    // The clip keeps the stripes inside the sweater; the inner restore removes it, and the outline
    // is stroked again over the stripe ends.
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 70));
    // Yellow stripes 170 twips high every 500 twips, from 4050 down to the sweater's hem at 5700.
    for (double y = 4050; y < 5700; y += 500)
        p.drawRect(QRectF(cx - 800, y, 1600, 170));
    p.restore();
    p.setPen(QPen(sweater.darker(150), 18));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);

    // The arm raised to the album, pointing.
    p.setPen(QPen(sweater, 320, Qt::SolidLine, Qt::RoundCap));
    // The raised arm runs from the shoulder up towards the album; the rounded bar beside the hand
    // is the pointing finger.
    p.drawLine(QPointF(cx + 500, 3800), QPointF(cx + 1120, 3150));
    p.setPen(QPen(QColor(150, 90, 50), 12));
    p.setBrush(QColor(250, 205, 160));
    p.drawEllipse(QPointF(cx + 1230, 3040), 170, 170);
    p.drawRoundedRect(QRectF(cx + 1300, 2880, 300, 90), 45, 45);

    // A white collar and the neck.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 205, 160));
    // The neck is drawn before the collar, which then covers its lower end.
    p.drawRect(QRectF(cx - 150, 3330, 300, 280));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(190, 190, 190), 12));
    QPainterPath collar;
    collar.moveTo(cx - 260, 3540);
    collar.lineTo(cx, 3760);
    collar.lineTo(cx + 260, 3540);
    collar.lineTo(cx + 120, 3500);
    collar.lineTo(cx, 3620);
    collar.lineTo(cx - 120, 3500);
    collar.closeSubpath();
    p.drawPath(collar);

    // The face spans 1980 to 3500, so its bottom edge meets the top of the collar at 3500.
    Emoji::paint(p, u"🧒"_s, QRectF(cx - 760, 1980, 1520, 1520));
    p.restore();
}

// ---- The family's photos ----

struct Look {
    // The emoji for the face, as UTF-8 text.
    const char* face;
    QRgb backdrop;
    QRgb clothes;
    // Which decoration paintClothes adds: a pattern inside the clothes or something at the
    // neckline.
    enum Extra { None, Pearls, Tie, Bow, Stripes, Checks, Star, Hood } extra;
};

// A child tells them apart by age, hair and clothes.
constexpr std::array<Look, Family::PersonCount> Looks { {
    { "👵", 0xE6DDF5, 0x8E5EA8, Look::Pearls }, // grandmother: lilac cardigan
    { "👴", 0xDDE8D8, 0x7A5A3A, Look::Tie }, // grandfather: brown jacket
    { "👩", 0xFFE2CC, 0xD84040, Look::Pearls }, // mother: red blouse
    { "👨", 0xD6E8FA, 0x3A70C0, Look::Tie }, // father: blue shirt
    { "👩‍🦰", 0xD8F2E4, 0x30A060, Look::Stripes }, // aunt: red hair, green dress
    { "🧔", 0xF4E8C8, 0xE08030, Look::Checks }, // uncle: beard, checked shirt
    { "👧", 0xFFE0EC, 0xF070A8, Look::Bow }, // sister: pink T-shirt
    { "👦", 0xDCF0FF, 0xF0C020, Look::Star }, // brother: yellow T-shirt
    { "👱‍♀️", 0xEEE0FA, 0x20A0A0, Look::Hood }, // girl cousin: blonde, teal hoodie
    { "👨‍🦱", 0xFFEBD6, 0x6060C8, Look::Hood }, // boy cousin: curly hair, purple hoodie
} };

// Works in the image's own pixels: the shoulders reach from 6 % to 94 % of the width, and their
// top lies at 72 % of the height.
void paintClothes(QPainter& p, const Look& look, double w, double h)
{
    const QColor clothes = QColor::fromRgb(look.clothes);
    QPainterPath shoulders;
    shoulders.moveTo(w * 0.06, h);
    shoulders.cubicTo(QPointF(w * 0.06, h * 0.80), QPointF(w * 0.22, h * 0.72), QPointF(w * 0.5, h * 0.72));
    shoulders.cubicTo(QPointF(w * 0.78, h * 0.72), QPointF(w * 0.94, h * 0.80), QPointF(w * 0.94, h));
    shoulders.closeSubpath();
    QLinearGradient shade(0, h * 0.72, 0, h);
    shade.setColorAt(0, clothes.lighter(115));
    shade.setColorAt(1, clothes.darker(115));
    p.setPen(QPen(clothes.darker(150), w * 0.01));
    p.setBrush(shade);
    p.drawPath(shoulders);

    p.save();
    p.setClipPath(shoulders);
    p.setPen(Qt::NoPen);
    // Only the patterns are drawn here, clipped to the clothes; the other extras draw nothing in
    // this switch.
    switch (look.extra) {
    case Look::Stripes:
        p.setBrush(clothes.lighter(140));
        // Stripes 2.5 % of the height thick, one every 6 %, starting at 78 %.
        for (double y = h * 0.78; y < h; y += h * 0.06)
            p.drawRect(QRectF(0, y, w, h * 0.025));
        break;
    case Look::Checks:
        p.setBrush(QColor(255, 255, 255, 70));
        for (double x = 0; x < w; x += w * 0.1)
            p.drawRect(QRectF(x, h * 0.7, w * 0.04, h * 0.3));
        for (double y = h * 0.74; y < h; y += h * 0.05)
            p.drawRect(QRectF(0, y, w, h * 0.02));
        break;
    default:
        break;
    }
    p.restore();

    // The neck point at 73 % of the height; this second switch is not clipped, so neckline
    // decorations may overlap the edge of the clothes.
    const QPointF neck(w * 0.5, h * 0.73);
    switch (look.extra) {
    case Look::Pearls:
        p.setPen(QPen(QColor(200, 190, 180), w * 0.004));
        p.setBrush(QColor(255, 252, 245));
        // Nine pearls with t from -1 to 1; the drop h·0.035·(1.2 - t²) is 0.042h in the middle and
        // 0.007h at the ends, so the string sags.
        for (int i = -4; i <= 4; ++i) {
            const double t = i / 4.0;
            p.drawEllipse(QPointF(neck.x() + t * w * 0.14, neck.y() + h * 0.035 * (1.2 - t * t)), w * 0.017, w * 0.017);
        }
        break;
    case Look::Tie: {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPainterPath collar;
        collar.moveTo(neck.x() - w * 0.11, neck.y() - h * 0.01);
        collar.lineTo(neck.x(), neck.y() + h * 0.07);
        collar.lineTo(neck.x() + w * 0.11, neck.y() - h * 0.01);
        collar.closeSubpath();
        p.drawPath(collar);
        QPainterPath tie;
        tie.moveTo(neck.x() - w * 0.03, neck.y() + h * 0.02);
        tie.lineTo(neck.x() + w * 0.03, neck.y() + h * 0.02);
        // The tie widens from 6 % of the width at the knot to 10 % at the bottom edge of the
        // image.
        tie.lineTo(neck.x() + w * 0.05, h);
        tie.lineTo(neck.x() - w * 0.05, h);
        tie.closeSubpath();
        p.setBrush(QColor(200, 40, 60));
        p.drawPath(tie);
        break;
    }
    case Look::Bow:
        Emoji::paint(p, u"🎀"_s, QRectF(neck.x() - w * 0.1, neck.y() - h * 0.005, w * 0.2, h * 0.1));
        break;
    case Look::Star:
        Emoji::paint(p, u"⭐"_s, QRectF(neck.x() - w * 0.08, neck.y() + h * 0.09, w * 0.16, h * 0.13));
        break;
    case Look::Hood:
        p.setPen(QPen(QColor::fromRgb(look.clothes).darker(140), w * 0.02, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt measures arcs in sixteenths of a degree: starting at 180° and sweeping 180° traces
        // the lower half of the ellipse, the hood's rim round the neck.
        p.drawArc(QRectF(neck.x() - w * 0.2, neck.y() - h * 0.06, w * 0.4, h * 0.12), 180 * 16, 180 * 16);
        p.setPen(QPen(Qt::white, w * 0.012, Qt::SolidLine, Qt::RoundCap));
        // Two white drawstrings hang 5 % of the width on either side of the neck.
        p.drawLine(
            QPointF(neck.x() - w * 0.05, neck.y() + h * 0.06), QPointF(neck.x() - w * 0.05, neck.y() + h * 0.15));
        p.drawLine(
            QPointF(neck.x() + w * 0.05, neck.y() + h * 0.06), QPointF(neck.x() + w * 0.05, neck.y() + h * 0.15));
        break;
    default:
        break;
    }
}

} // namespace

void paintBackground(QPainter& p, QSize pixels)
{
    p.save();
    // Later layers cover earlier ones, so the order is wall, floor, window, plant and cat, then
    // Jürgen in front.
    inTwips(p, pixels, SceneTw);
    paintWall(p);
    paintFloor(p);
    paintWindow(p);
    paintPlant(p);
    paintJuergen(p);
    p.restore();
}

void paintAlbum(QPainter& p, QSizeF size)
{
    p.save();
    inTwips(p, size, AlbumTw);
    const QRectF all(0, 0, AlbumTw.width(), AlbumTw.height());
    p.fillRect(all, AlbumGreen);
    // Two pages, lighter towards their outer edges, darker into the spine.
    for (int side = 0; side < 2; ++side) {
        // Each page is inset 60 twips from the outer edges and meets the other at the middle; the
        // gradient begins at its outer edge and darkens towards the spine.
        const QRectF page(side == 0 ? 60 : AlbumTw.width() / 2.0, 60, AlbumTw.width() / 2.0 - 60, all.height() - 120);
        QLinearGradient light(
            side == 0 ? page.topLeft() : page.topRight(), side == 0 ? page.topRight() : page.topLeft());
        light.setColorAt(0, QColor(30, 150, 40));
        light.setColorAt(0.85, QColor(10, 132, 20));
        light.setColorAt(1, QColor(0, 90, 10));
        p.fillRect(page, light);
    }
    const double spine = AlbumTw.width() / 2.0;
    // A band 180 twips wide, centred on the spine, is clear at both ends and darkest in the
    // middle, shading the fold.
    QLinearGradient fold(spine - 90, 0, spine + 90, 0);
    fold.setColorAt(0, QColor(0, 70, 0, 0));
    fold.setColorAt(0.5, QColor(0, 50, 0, 200));
    fold.setColorAt(1, QColor(0, 70, 0, 0));
    p.fillRect(QRectF(spine - 90, 0, 180, all.height()), fold);
    // Stitching round the edge of the cover.
    p.setPen(QPen(QColor(200, 230, 160, 170), 14, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // Inset 30 twips, so the dashes run just inside the cover's edge.
    p.drawRoundedRect(all.adjusted(30, 30, -30, -30), 40, 40);
    p.restore();
}

void paintCover(QPainter& p, QSizeF size, const QString& title)
{
    p.save();
    inTwips(p, size, AlbumTw);
    const QRectF all(0, 0, AlbumTw.width(), AlbumTw.height());
    // The highlight sits left of and above centre, at 40 % and 35 % of the cover.
    QRadialGradient leather(QPointF(all.width() * 0.4, all.height() * 0.35), all.width() * 0.75);
    leather.setColorAt(0, QColor(40, 160, 50));
    leather.setColorAt(0.6, AlbumGreen);
    leather.setColorAt(1, QColor(0, 90, 0));
    p.fillRect(all, leather);
    // The spine along the left edge.
    QLinearGradient spine(0, 0, 420, 0);
    spine.setColorAt(0, QColor(0, 60, 0));
    spine.setColorAt(1, QColor(0, 110, 0, 0));
    p.fillRect(QRectF(0, 0, 420, all.height()), spine);
    p.setPen(QPen(QColor(0, 60, 0), 20));
    p.drawLine(QPointF(420, 0), QPointF(420, all.height()));

    const QRectF frame(840, 900, 4080, 1200);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0x00), 30, Qt::DashDotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    Artwork::lettering(p, title, frame, 24 * 20, QColor(0xFF, 0xFF, 0x00), false, u"Comic Sans MS"_s);
    Emoji::paint(p, u"📷"_s, QRectF(2430, 2450, 900, 900));
    p.restore();
}

void paintPhotoFrame(QPainter& p, QSizeF size)
{
    p.save();
    inTwips(p, size, FrameTw);
    const QRectF card(0, 0, FrameTw.width(), FrameTw.height());
    p.setPen(QPen(QColor(90, 80, 60), 15));
    p.setBrush(Cream);
    // Inset 8 twips so the 15-twip border is not clipped at the edges of the control.
    p.drawRect(card.adjusted(8, 8, -8, -8));
    // The empty place of the photo, a little shaded.
    const QRectF place(120, 120, PhotoTw.width(), PhotoTw.height());
    QLinearGradient shade(place.topLeft(), place.bottomRight());
    shade.setColorAt(0, QColor(232, 222, 200));
    shade.setColorAt(1, QColor(245, 238, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(place);
    p.restore();
}

void paintPhotoCorner(QPainter& p, QSizeF size, int corner)
{
    p.save();
    const double w = size.width();
    const double h = size.height();
    p.setRenderHint(QPainter::Antialiasing);
    // Corner 0 is top-left, 1 top-right, 2 bottom-left and 3 bottom-right; the triangle has its
    // right angle in the control's own corner.
    const bool left = corner % 2 == 0;
    const bool top = corner < 2;
    const QPointF tip(left ? 0 : w, top ? 0 : h);
    const QPointF along(left ? w : 0, top ? 0 : h);
    const QPointF down(left ? 0 : w, top ? h : 0);
    QPainterPath piece;
    piece.moveTo(tip);
    piece.lineTo(along);
    piece.lineTo(down);
    piece.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 35, 25));
    p.drawPath(piece);
    // The line across the corner, three pixels wide.
    p.setPen(QPen(QColor(70, 90, 70), 3));
    p.drawLine(along, down);
    p.restore();
}

void paintPhoto(QPainter& p, QSizeF size, const QPixmap& photo)
{
    // A null pixmap draws nothing.
    if (photo.isNull())
        return;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole pixmap is stretched to the full size, without keeping its aspect ratio.
    p.drawPixmap(QRectF(QPointF(0, 0), size), photo, QRectF(photo.rect()));
    p.restore();
}

void paintTable(QPainter& p, QSizeF size)
{
    p.save();
    inTwips(p, size, TableTw);
    const QRectF card(0, 0, TableTw.width(), TableTw.height());
    p.fillRect(card, Qt::white);
    // A tinted column 390 twips wide on the left and another from 4995 to the right edge, with the
    // white middle between them.
    p.fillRect(QRectF(0, 0, 390, card.height()), QColor(255, 240, 215));
    p.fillRect(QRectF(4995, 0, card.width() - 4995, card.height()), QColor(232, 248, 232));
    p.setPen(QPen(QColor(200, 215, 235), 12));
    // Five lines separate the six rows: 360 twips apart from 75, so the first lies at 435 and the
    // last at 1875.
    for (int row = 1; row < Family::MaxGuesses; ++row) {
        const double y = 75 + row * 360.0;
        p.drawLine(QPointF(30, y), QPointF(card.width() - 30, y));
    }
    p.setPen(QPen(QColor(230, 150, 130), 15));
    p.drawLine(QPointF(390, 0), QPointF(390, card.height()));
    p.setPen(QPen(QColor(120, 100, 80), 15));
    p.setBrush(Qt::NoBrush);
    p.drawRect(card.adjusted(8, 8, -8, -8));
    p.restore();
}

void paintHelpList(QPainter& p, QSizeF size)
{
    p.save();
    inTwips(p, size, HelpListTw);
    const QRectF card(0, 0, HelpListTw.width(), HelpListTw.height());
    p.fillRect(card, Qt::white);
    // Light bands that keep the phrases apart.
    for (int row = 0; row < 12; ++row) {
        if (row % 2 == 1)
            p.fillRect(QRectF(30, 45 + row * 360.0, card.width() - 60, 360), QColor(255, 246, 232));
    }
    p.setPen(QPen(QColor(120, 100, 80), 15));
    p.setBrush(Qt::NoBrush);
    p.drawRect(card.adjusted(8, 8, -8, -8));
    p.restore();
}

void paintAlbumButtons(QPainter& p, QSizeF size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    // The corner radius is 30 % of the height, so the shape keeps its roundness at any button
    // size.
    p.drawRoundedRect(QRectF(QPointF(0, 0), size), size.height() * 0.3, size.height() * 0.3);
    p.restore();
}

void paintBubble(QPainter& p, QSizeF size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    // The body fills the top 80 % of the height; the tail runs from 42 % to 58 % of the width down
    // to 2 pixels above the bottom.
    const QRectF body(2, 2, w - 4, h * 0.8);
    QPainterPath shape;
    shape.addRoundedRect(body, body.height() * 0.4, body.height() * 0.4);
    // The tail points down at Jürgen's head.
    QPainterPath tail;
    tail.moveTo(w * 0.42, body.bottom() - 4);
    tail.quadTo(QPointF(w * 0.48, h * 0.92), QPointF(w * 0.5, h - 2));
    tail.quadTo(QPointF(w * 0.55, h * 0.9), QPointF(w * 0.58, body.bottom() - 4));
    tail.closeSubpath();
    // Uniting the tail with the body gives one outline, so no line is stroked where they join.
    shape = shape.united(tail);
    p.setPen(QPen(QColor(80, 70, 60), 2));
    p.setBrush(QColor(255, 255, 225));
    p.drawPath(shape);
    p.restore();
}

QImage portrait(int index)
{
    // Clamped like person(), so any index gives one of the ten looks.
    const Look& look = Looks[size_t(qBound(1, index, Family::PersonCount) - 1)];
    QImage image(PortraitPixels, QImage::Format_ARGB32_Premultiplied);
    const double w = image.width();
    const double h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor backdrop = QColor::fromRgb(look.backdrop);
    QRadialGradient light(QPointF(w * 0.5, h * 0.38), h * 0.7);
    light.setColorAt(0, backdrop.lighter(112));
    light.setColorAt(1, backdrop.darker(112));
    p.fillRect(image.rect(), light);
    paintClothes(p, look, w, h);
    // The face is 78 % of the width, centred, with its top at 9 % of the height, painted after the
    // clothes so it lies over them.
    const double head = w * 0.78;
    Emoji::paint(p, QString::fromUtf8(look.face), QRectF((w - head) / 2, h * 0.09, head, head));
    // Painting ends here, before the image is returned.
    p.end();
    return image;
}

AssetList assets()
{
    AssetList list = Family::assets();
    for (int index = 1; index <= Family::PersonCount; ++index)
        list.pictures.append({ Family::pictureFile(index), [index] { return portrait(index); } });
    return list;
}

} // namespace FamilyScene
