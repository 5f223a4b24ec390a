/*
 * Paints the classroom scene of the school game in twips and gives the places of the timetable's
 * cells. The place functions turn a column and row into a TwipsRect from the grid constants in the
 * header. paintTimetable uses them to draw the cells, and callers use them to place pictures and
 * question marks. paintBackground scales the painter once from twips to pixels and then paints the
 * wall, the floor, the monster's door and runner, and the timetable, in that order, each over the
 * ones before. Subject cards, monster frames, men and bubbles are painted separately into boxes
 * the caller gives, and pictureAssets renders the subject cards into images named by School's
 * picture file functions.
 */
#include "games/school/school_scene.h"

#include "games/school/school_rules.h"
#include "shell/frame/emoji.h"
#include "shell/frame/stamp.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>
#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace SchoolScene {

// Column must be 0 to 5 and row 0 to 6, the sizes of ColumnLefts and RowTops, because both go
// straight into the arrays as indices. Only School::NarrowRow gets the short height; every other
// row gets the full RowHeight.
TwipsRect cellPlace(int column, int row)
{
    return { ColumnLefts[size_t(column)], RowTops[size_t(row)], ColumnWidth,
        row == School::NarrowRow ? NarrowRowHeight : RowHeight };
}

// Day headers share the lesson columns' lefts and width but sit on the header line above the first
// row.
TwipsRect dayHeaderPlace(int column)
{
    return { ColumnLefts[size_t(column)], HeaderTop, ColumnWidth, HeaderHeight };
}

// Any row from School::RowCount up gives the header cell, level with the day headers. Lower rows
// take the same top and height as the lesson cells beside them.
TwipsRect timeCellPlace(int row)
{
    if (row >= School::RowCount)
        return { TimeLeft, HeaderTop, TimeWidth, HeaderHeight };
    return { TimeLeft, RowTops[size_t(row)], TimeWidth, row == School::NarrowRow ? NarrowRowHeight : RowHeight };
}

// Centres a 255 x 375 box in the cell. In a full 1620 x 840 cell it sits half of 1365 twips in
// from the left and half of 465 twips down from the top.
TwipsRect questionMarkPlace(int column, int row)
{
    const TwipsRect cell = cellPlace(column, row);
    return { cell.left + (cell.width - 255) / 2, cell.top + (cell.height - 375) / 2, 255, 375 };
}

namespace {

// The timetable's wooden board and its rounded corners; the red runner the
// monster walks down. Both are opaque.
const QRectF BoardTw(15, 0, 10395, 5745);
// Used both for the board's corners and to shrink the board when deciding which wallpaper diamonds
// it hides. This way diamonds near the rounded corners, where wall may show, are still drawn.
constexpr double BoardRadius = 60;
const QRectF RunnerTw(10500, 420, 615, 7520);

QRectF rectOf(const TwipsRect& r)
{
    return QRectF(r.left, r.top, r.width, r.height);
}

// ---- The wall ----

void paintWall(QPainter& p)
{
    // Fills the whole scene, floor included, light at the top and darker at the bottom; paintFloor
    // later paints over the lower part.
    const QRectF wall(0, 0, SceneTw.width(), SceneTw.height());
    QLinearGradient paint(wall.topLeft(), wall.bottomLeft());
    paint.setColorAt(0, QColor(0xCC, 0xCC, 0xFF));
    paint.setColorAt(1, QColor(0xB6, 0xB6, 0xF2));
    p.fillRect(wall, paint);
    // A quiet wallpaper of small diamonds, stamped.
    const QPainterPath diamond = diamondShape(40, 40);
    // None where the timetable's board or the runner hides it whole.
    const QRectF covers[] = { BoardTw.adjusted(BoardRadius, BoardRadius, -BoardRadius, -BoardRadius), RunnerTw };
    // Diamonds lie on a 300-twip grid whose rows start at y 150 and stop before 8000. Every other
    // row is shifted by 150: the row at y 150 starts at x 0, the row at y 450 at x 150.
    QList<QPointF> places;
    for (int y = 150; y < 8000; y += 300)
        for (int x = (y / 300) % 2 ? 150 : 0; x < SceneTw.width(); x += 300) {
            // Each diamond is tested by a 120-twip box round its centre and dropped only if that
            // whole box lies inside one of the covers. A diamond that only overlaps a cover's edge
            // is still drawn.
            const QRectF box(x - 60, y - 60, 120, 120);
            if (std::none_of(std::begin(covers), std::end(covers), [&](const QRectF& c) { return c.contains(box); }))
                places.append(QPointF(x, y));
        }
    // All kept places go to one stamp in a single call, in translucent white with no outline.
    Stamp(p, diamond, Qt::NoPen, QColor(255, 255, 255, 45)).drawAt(p, places);
}

void paintFloor(QPainter& p)
{
    // The floor runs from 7990 to the bottom of the scene, 590 twips at the 8580 scene height.
    const QRectF floor(0, 7990, SceneTw.width(), SceneTw.height() - 7990);
    QLinearGradient wood(floor.topLeft(), floor.bottomLeft());
    wood.setColorAt(0, QColor(196, 140, 84));
    wood.setColorAt(1, QColor(160, 104, 58));
    p.fillRect(floor, wood);
    p.setPen(QPen(QColor(130, 84, 44), 12));
    // Plank seams every 190 twips, the first one 190 below the floor's top.
    for (double y = floor.top() + 190; y < floor.bottom(); y += 190)
        p.drawLine(QPointF(0, y), QPointF(SceneTw.width(), y));
    // The fixed seed gives the same joints on every paint, so the floor looks the same each time
    // it is redrawn. Each plank strip gets five joints at random x, cut short at the floor's
    // bottom.
    QRandomGenerator joints(3);
    for (double y = floor.top(); y < floor.bottom(); y += 190)
        for (int i = 0; i < 5; ++i) {
            const double x = joints.bounded(double(SceneTw.width()));
            p.drawLine(QPointF(x, y), QPointF(x, qMin(y + 190, floor.bottom())));
        }
    // The skirting board.
    p.setPen(Qt::NoPen);
    // The skirting board spans y 7930 to 8000 and is painted after the planks, so it overlaps the
    // floor's top edge. A darker 12-twip line follows along the floor's top at 7990.
    p.setBrush(QColor(245, 245, 250));
    p.drawRect(QRectF(0, 7930, SceneTw.width(), 70));
    p.setBrush(QColor(170, 170, 200));
    p.drawRect(QRectF(0, 7990, SceneTw.width(), 12));
}

// The door at the top right from which the monster comes, and the runner it
// walks down to the men.
void paintMonsterPath(QPainter& p)
{
    // The runner is shaded dark at both sides and lighter in the middle, with a gold dashed border
    // 45 twips in from each edge.
    const QRectF& runner = RunnerTw;
    QLinearGradient red(runner.topLeft(), runner.topRight());
    red.setColorAt(0, QColor(176, 62, 78));
    red.setColorAt(0.5, QColor(204, 84, 96));
    red.setColorAt(1, QColor(176, 62, 78));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRect(runner);
    p.setPen(QPen(QColor(250, 210, 110), 20, Qt::DashLine));
    p.drawLine(QPointF(runner.left() + 45, runner.top()), QPointF(runner.left() + 45, runner.bottom()));
    p.drawLine(QPointF(runner.right() - 45, runner.top()), QPointF(runner.right() - 45, runner.bottom()));
    // Footprints, left and right, all the way down.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 30, 50, 90));
    // Footprints every 420 twips from y 700 while below 7600, which makes 17 in all. They
    // alternate 90 twips left (even i) and right (odd i) of the runner's centre line, and each is
    // a sole with three toes 100 twips above it.
    for (int y = 700, i = 0; y < 7600; y += 420, ++i) {
        const double x = runner.center().x() + (i % 2 ? 90 : -90);
        p.drawEllipse(QPointF(x, y), 55, 80);
        for (int t = -1; t <= 1; ++t)
            p.drawEllipse(QPointF(x + t * 38, y - 100), 18, 20);
    }

    // The frame is the door widened by 45 on each side and raised 60 above the scene's top, so
    // with a 60 radius only its lower corners show rounded. The dark doorway is then drawn over
    // it.
    const QRectF door(10470, 0, 675, 520);
    p.setBrush(QColor(92, 60, 40));
    p.drawRoundedRect(door.adjusted(-45, -60, 45, 0), 60, 60);
    QLinearGradient dark(door.topLeft(), door.bottomLeft());
    dark.setColorAt(0, QColor(20, 14, 40));
    dark.setColorAt(1, QColor(60, 40, 90));
    p.setBrush(dark);
    p.drawRoundedRect(door, 45, 45);
    // Two eyes peep out of the dark.
    p.setBrush(QColor(255, 236, 120));
    p.drawEllipse(QPointF(10730, 260), 38, 30);
    p.drawEllipse(QPointF(10880, 260), 38, 30);
}

// ---- The timetable ----

// A shaded cell in a frame 15 twips wide across its edge. The frame is the
// outline a pen of that width strokes round the cell, bevelled at the
// corners as its joins are, filled; the shading fills the inside of it. Two
// fills cost far less than the stroke.
void paintCell(QPainter& p, const QRectF& cell, QColor colour)
{
    // Half the 15-twip frame width: the octagon reaches this far outside the cell and the shading
    // starts this far inside, so the frame straddles the cell's edge.
    constexpr double Half = 7.5;
    const QRectF outer = cell.adjusted(-Half, -Half, Half, Half);
    // Eight points, two per side, each pair set in from the corners by Half. This cuts every
    // corner at 45 degrees, as a bevel join would.
    const QPointF frame[] = { { cell.left(), outer.top() }, { cell.right(), outer.top() },
        { outer.right(), cell.top() }, { outer.right(), cell.bottom() }, { cell.right(), outer.bottom() },
        { cell.left(), outer.bottom() }, { outer.left(), cell.bottom() }, { outer.left(), cell.top() } };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 80, 40));
    // The frame is filled whole and the shading is painted over its middle, so swapping these two
    // steps would hide the shading.
    p.drawPolygon(frame, 8);
    QLinearGradient fill(cell.topLeft(), cell.bottomLeft());
    // A slight top-to-bottom gradient, from 4% lighter to 3% darker than the given colour.
    fill.setColorAt(0, colour.lighter(104));
    fill.setColorAt(1, colour.darker(103));
    p.fillRect(cell.adjusted(Half, Half, -Half, -Half), fill);
}

void paintTimetable(QPainter& p)
{
    // A wooden board behind the grid, its shadow on the wall. The board
    // hides all of the shadow but a strip at the right and at the bottom, so
    // the middle of it, well inside both, is left out.
    const QRectF& board = BoardTw;
    // The shadow is the board moved 45 twips right and 60 down.
    const QRectF shadow = board.translated(45, 60);
    QPainterPath showing;
    showing.addRoundedRect(shadow, BoardRadius, BoardRadius);
    // QPainterPath fills with the odd-even rule by default, so this inner rectangle becomes a hole
    // in the shadow. With the board at (15, 0) and the shadow at (60, 60), the overlap runs x 60
    // to 10410 and y 60 to 5745. The hole then covers 120 to 10350 by 120 to 5685, all of it
    // hidden by the board.
    showing.addRect(board.intersected(shadow).adjusted(BoardRadius, BoardRadius, -BoardRadius, -BoardRadius));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 90, 60));
    p.drawPath(showing);
    // The board is drawn after its shadow so it covers it, shaded along the diagonal.
    QLinearGradient wood(board.topLeft(), board.bottomRight());
    wood.setColorAt(0, QColor(186, 128, 70));
    wood.setColorAt(1, QColor(150, 96, 50));
    p.setBrush(wood);
    p.drawRoundedRect(board, BoardRadius, BoardRadius);

    // The header cells, the time corner and the six day names, take a deeper yellow than the time
    // and lesson cells.
    const QColor header(0xFF, 0xF0, 0x60);
    paintCell(p, rectOf(timeCellPlace(School::RowCount)), header);
    for (int column = 0; column < 6; ++column)
        paintCell(p, rectOf(dayHeaderPlace(column)), header);
    for (int row = 0; row < School::RowCount; ++row)
        paintCell(p, rectOf(timeCellPlace(row)), CellYellow);
    // Only places listed in School::Cells get a cell; every other grid place stays bare board.
    for (const School::Cell& cell : School::Cells)
        paintCell(p, rectOf(cellPlace(cell.column, cell.row)), CellYellow);
    // Where there is no lesson at 14 Uhr the board shows through, with a
    // little drawing pinned to it.
    p.setPen(Qt::NoPen);
    // These are the four columns with no lesson in row 6. Each gap is shrunk 60 twips on every
    // side. The white paper keeps the middle 40% of its width, the emoji the middle 34% less 40
    // twips top and bottom, and a red pin sits 20 twips below the gap's top.
    for (int column : { 0, 2, 4, 5 }) {
        const QRectF gap = rectOf(cellPlace(column, 6)).adjusted(60, 60, -60, -60);
        p.setBrush(QColor(250, 246, 236));
        p.drawRect(gap.adjusted(gap.width() * 0.3, 0, -gap.width() * 0.3, 0));
        // Indexed by column, so columns 0, 2, 4 and 5 get the sun, the flower, the ladybird and
        // the apple.
        static const QString doodles[] = { u"🌞"_s, u"🌈"_s, u"🌼"_s, u"🚀"_s, u"🐞"_s, u"🍎"_s };
        Emoji::paint(p, doodles[column], gap.adjusted(gap.width() * 0.33, 40, -gap.width() * 0.33, -40));
        p.setBrush(QColor(220, 40, 40));
        p.drawEllipse(QPointF(gap.center().x(), gap.top() + 20), 28, 28);
    }
}

// ---- Subjects ----

struct SubjectLook {
    // glyph points at a UTF-16 literal with static storage; ground is the card's base colour.
    const char16_t* glyph;
    QColor ground;
};

const SubjectLook& lookOf(int picture)
{
    // Built once. The entry order must follow the School picture numbers, since the index is the
    // number minus one.
    static const std::array<SubjectLook, School::SubjectCount> looks { {
        { u"🔢", QColor(120, 180, 250) }, // Mathe
        { u"🇩🇪", QColor(250, 214, 120) }, // Deutsch
        { u"🇬🇧", QColor(160, 190, 245) }, // Englisch
        { u"🏰", QColor(226, 200, 150) }, // Geschichte
        { u"🌍", QColor(130, 210, 230) }, // Erdkunde
        { u"🎶", QColor(200, 170, 240) }, // Musik
        { u"🧲", QColor(190, 200, 215) }, // Physik
        { u"🎨", QColor(250, 170, 200) }, // Kunst
        { u"⚽", QColor(140, 215, 120) }, // Sport
        { u"🐸", QColor(180, 230, 140) }, // Biologie
        { u"🕯️", QColor(250, 220, 170) }, // Religion
        { u"⚗️", QColor(150, 230, 200) }, // Chemie
    } };
    // Pictures count from 1. The number is clamped to 1..SubjectCount first, so 0 or a negative
    // gives the first look and anything above SubjectCount gives the last.
    return looks[size_t(qBound(1, picture, School::SubjectCount) - 1)];
}

} // namespace

void paintBackground(QPainter& p, QSize pixels)
{
    // The caller's painter state comes back at the end, so this scale and the antialiasing do not
    // leak out.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Scales x and y separately, so the scene fills `pixels` exactly and stretches where their
    // aspect differs from 11400 x 8580.
    p.scale(double(pixels.width()) / SceneTw.width(), double(pixels.height()) / SceneTw.height());
    paintWall(p);
    paintFloor(p);
    paintMonsterPath(p);
    paintTimetable(p);
    p.restore();
}

void paintSubject(QPainter& p, int picture, const QRectF& box, bool large)
{
    const SubjectLook& look = lookOf(picture);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The margin is 4% of the shorter side. For a 216 x 148 small card this gives an edge of 5.92
    // and a card of 204.16 x 136.16. The corner radius is then about 16.3, and the sign's side
    // (0.78 of the card height) about 106.2.
    const double edge = qMin(box.width(), box.height()) * 0.04;
    const QRectF card = box.adjusted(edge, edge, -edge, -edge);
    const double radius = card.height() * 0.12;
    // The glow runs from the ground colour lightened to 150% at the centre to the plain ground at
    // 70% of the card width.
    QRadialGradient glow(card.center(), card.width() * 0.7);
    glow.setColorAt(0, look.ground.lighter(150));
    glow.setColorAt(1, look.ground);
    p.setPen(QPen(look.ground.darker(150), edge * 0.8));
    p.setBrush(glow);
    p.drawRoundedRect(card, radius, radius);
    // Little dots round the edge, like a child's sticker.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    const int dots = large ? 14 : 10;
    // Dots are evenly spaced on an ellipse 0.42 of the card width and 0.38 of its height from the
    // centre, so they sit just inside the edge; ten dots are 36 degrees apart.
    for (int i = 0; i < dots; ++i) {
        const double a = 2 * M_PI * i / dots;
        const QPointF at
            = card.center() + QPointF(std::cos(a) * card.width() * 0.42, std::sin(a) * card.height() * 0.38);
        p.drawEllipse(at, edge * 0.9, edge * 0.9);
    }
    // The large card leaves more room round its sign: 72% of the card height against 78%.
    const double side = card.height() * (large ? 0.72 : 0.78);
    Emoji::paint(p, QString::fromUtf16(look.glyph),
        QRectF(card.center().x() - side / 2, card.center().y() - side / 2, side, side));
    p.restore();
}

// ---- The monster ----

namespace {
const QColor Fur(142, 92, 217);
const QColor Belly(206, 180, 246);
const QColor Horn(255, 196, 60);

// `look` is the gaze direction in eye radii: the iris moves 0.35 and the pupil 0.4 of the radius
// along it. For example, (0, 0.9) at radius 62 moves the pupil about 22 twips down. `wide` makes
// the eye 10% taller.
void paintEye(QPainter& p, QPointF centre, double radius, QPointF look, bool wide)
{
    p.setPen(QPen(QColor(50, 20, 80), radius * 0.1));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, wide ? radius * 1.1 : radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 160, 90));
    p.drawEllipse(centre + look * radius * 0.35, radius * 0.5, radius * 0.5);
    p.setBrush(Qt::black);
    p.drawEllipse(centre + look * radius * 0.4, radius * 0.26, radius * 0.26);
    p.setBrush(Qt::white);
    p.drawEllipse(centre + look * radius * 0.4 + QPointF(-radius * 0.12, -radius * 0.14), radius * 0.1, radius * 0.1);
}

// The monster standing in a 495 x 420 box: body, horns, eye, feet and the
// mouth of the given kind.
enum class Mouth { Smile, Open, Roar, Bite, Chew, Gulp };

// `squash` widens, flattens and lowers the body: at 0.9 the centre y is 253, rx 203 and ry 136.5,
// instead of 235, 185 and 150. Stride 1 lifts the left foot 25 twips, 2 the right, and any other
// value neither. Parts are painted back to front: feet, horns, body, belly, arms, eye, mouth.
void paintBody(QPainter& p, Mouth mouth, int stride, double squash)
{
    const QPointF centre(247, 235 + squash * 20);
    const double rx = 185 + squash * 20, ry = 150 - squash * 15;
    // Feet first, behind the body: one forward as it walks.
    p.setPen(QPen(QColor(70, 40, 120), 8));
    p.setBrush(Fur.darker(120));
    const double leftLift = stride == 1 ? -25 : 0, rightLift = stride == 2 ? -25 : 0;
    p.drawEllipse(QPointF(165, 385 + leftLift), 70, 32);
    p.drawEllipse(QPointF(330, 385 + rightLift), 70, 32);
    // Horns.
    p.setBrush(Horn);
    p.setPen(QPen(Horn.darker(150), 8));
    for (int side : { -1, 1 }) {
        QPainterPath horn;
        // Horn points are measured from -ry, so the horns stay on top of the body however squashed
        // it is.
        horn.moveTo(centre + QPointF(side * 70, -ry + 30));
        horn.quadTo(centre + QPointF(side * 150, -ry - 40), centre + QPointF(side * 125, -ry - 95));
        horn.quadTo(centre + QPointF(side * 110, -ry - 20), centre + QPointF(side * 125, -ry + 40));
        horn.closeSubpath();
        p.drawPath(horn);
    }
    // The furry body.
    QRadialGradient fur(centre - QPointF(60, 70), rx * 1.4);
    fur.setColorAt(0, Fur.lighter(135));
    fur.setColorAt(1, Fur.darker(115));
    p.setBrush(fur);
    p.setPen(QPen(QColor(70, 40, 120), 10));
    p.drawEllipse(centre, rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(Belly);
    p.drawEllipse(centre + QPointF(0, ry * 0.35), rx * 0.55, ry * 0.5);
    // Little arms.
    p.setPen(QPen(QColor(70, 40, 120), 8));
    p.setBrush(Fur);
    // Arms go up only for Open and Roar; every other mouth keeps them down and out.
    const bool armsUp = mouth == Mouth::Open || mouth == Mouth::Roar;
    for (int side : { -1, 1 }) {
        const QPointF shoulder = centre + QPointF(side * (rx - 15), 10);
        const QPointF hand = shoulder + QPointF(side * 55, armsUp ? -90 : 45);
        p.drawLine(shoulder, hand);
        p.drawEllipse(hand, 26, 26);
    }

    // The eye sits 0.38 ry above the centre and the mouth 0.3 ry below it, so both follow the
    // squash.
    const QPointF eye = centre + QPointF(0, -ry * 0.38);
    const QPointF mouthAt = centre + QPointF(0, ry * 0.3);
    switch (mouth) {
    case Mouth::Smile:
        paintEye(p, eye, 62, QPointF(0.2, 0.5), false);
        break;
    case Mouth::Open:
    case Mouth::Roar:
    case Mouth::Bite:
        // Bite looks well down (0.9); Open and Roar look slightly up.
        paintEye(p, eye, 62, QPointF(0, mouth == Mouth::Bite ? 0.9 : -0.3), true);
        break;
    case Mouth::Chew:
    case Mouth::Gulp:
        // Eyes shut with delight.
        p.setPen(QPen(QColor(50, 20, 80), 14, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree counted anticlockwise from three o'clock, so
        // 20 to 160 degrees is the upper curve: a shut, smiling eye.
        p.drawArc(QRectF(eye.x() - 55, eye.y() - 30, 110, 70), 20 * 16, 140 * 16);
        break;
    }

    p.setPen(QPen(QColor(60, 10, 40), 8));
    switch (mouth) {
    case Mouth::Smile: {
        QPainterPath smile;
        smile.moveTo(mouthAt + QPointF(-70, -20));
        smile.quadTo(mouthAt + QPointF(0, 60), mouthAt + QPointF(70, -20));
        smile.closeSubpath();
        p.setBrush(QColor(150, 30, 60));
        p.drawPath(smile);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(mouthAt.x() - 45, mouthAt.y() - 18, 30, 24));
        p.drawRect(QRectF(mouthAt.x() + 15, mouthAt.y() - 18, 30, 24));
        break;
    }
    case Mouth::Open:
    case Mouth::Roar:
    case Mouth::Bite: {
        // Open is smaller (half-sizes 75 x 45) than Roar and Bite (105 x 70). The ellipse reaches
        // 0.6 h above the mouth point and 1.4 h below it. Five triangle teeth, 0.35 w apart, hang
        // from its top, and the tongue lies near its bottom.
        const double w = mouth == Mouth::Open ? 75 : 105;
        const double h = mouth == Mouth::Open ? 45 : 70;
        const QRectF open(mouthAt.x() - w, mouthAt.y() - h * 0.6, 2 * w, 2 * h);
        p.setBrush(QColor(110, 10, 40));
        p.drawEllipse(open);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 90, 120));
        p.drawEllipse(QPointF(open.center().x(), open.bottom() - h * 0.45), w * 0.5, h * 0.35);
        p.setBrush(Qt::white);
        for (int t = -2; t <= 2; ++t) {
            const double x = open.center().x() + t * w * 0.35;
            const QPointF top[]
                = { QPointF(x - 16, open.top() + 6), QPointF(x + 16, open.top() + 6), QPointF(x, open.top() + 40) };
            p.drawPolygon(top, 3);
        }
        break;
    }
    case Mouth::Chew:
        p.setBrush(Qt::NoBrush);
        p.drawLine(mouthAt + QPointF(-60, 0), mouthAt + QPointF(60, 0));
        // Bulging cheeks.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 150, 190, 160));
        p.drawEllipse(mouthAt + QPointF(-110, -20), 40, 30);
        p.drawEllipse(mouthAt + QPointF(110, -20), 40, 30);
        break;
    case Mouth::Gulp:
        p.setBrush(QColor(150, 30, 60));
        p.drawEllipse(mouthAt, 26, 22);
        break;
    }
}

void paintRoarLines(QPainter& p)
{
    // Two strokes on each side, 215 to 248 twips out from the body's middle line at x 247.
    p.setPen(QPen(QColor(255, 240, 120), 14, Qt::SolidLine, Qt::RoundCap));
    for (int side : { -1, 1 }) {
        p.drawLine(QPointF(247 + side * 215, 250), QPointF(247 + side * 245, 230));
        p.drawLine(QPointF(247 + side * 215, 290), QPointF(247 + side * 248, 296));
    }
}

// The full monster lying on its back patting its round tummy, and its sigh.
void paintFull(QPainter& p)
{
    // The lying monster needs a wider box than the standing one, and paintMonster scales it by
    // height alone. The head with its horns is at the left near x 40 to 60, the body reaches x
    // 610, the feet sit at x 600 and 640, and the hearts start at x 700.
    p.setPen(QPen(QColor(70, 40, 120), 10));
    QRadialGradient fur(QPointF(300, 200), 380);
    fur.setColorAt(0, Fur.lighter(135));
    fur.setColorAt(1, Fur.darker(115));
    p.setBrush(fur);
    p.drawEllipse(QPointF(320, 270), 290, 140);
    p.setPen(Qt::NoPen);
    p.setBrush(Belly);
    p.drawEllipse(QPointF(330, 240), 170, 95);
    p.setPen(QPen(QColor(70, 40, 120), 8));
    p.setBrush(Fur.darker(120));
    p.drawEllipse(QPointF(600, 200), 40, 60);
    p.drawEllipse(QPointF(640, 260), 40, 55);
    p.setBrush(Horn);
    p.setPen(QPen(Horn.darker(150), 8));
    p.drawEllipse(QPointF(40, 180), 40, 22);
    p.drawEllipse(QPointF(60, 330), 40, 22);
    // Closed, happy eyes and a contented grin.
    p.setPen(QPen(QColor(50, 20, 80), 12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(70, 215, 80, 60), 200 * 16, 140 * 16);
    p.drawArc(QRectF(100, 300, 70, 40), 20 * 16, 140 * 16);
    p.drawArc(QRectF(100, 230, 40, 60), 90 * 16, 180 * 16);
    // "Mmm!" rising as hearts.
    p.setPen(Qt::NoPen);
    // Three hearts rise up and to the right, each 6 larger and less opaque than the one before:
    // sizes 20, 26 and 32, alpha 230, 190 and 150. Each heart is two cubic curves from its bottom
    // point up to the notch at `at` and back down.
    for (int i = 0; i < 3; ++i) {
        const QPointF at(700 + i * 40, 150 - i * 55);
        const double s = 20 + i * 6;
        QPainterPath heart;
        heart.moveTo(at + QPointF(0, s));
        heart.cubicTo(at + QPointF(-s * 1.6, -s * 0.2), at + QPointF(-s * 0.6, -s * 1.3), at);
        heart.cubicTo(at + QPointF(s * 0.6, -s * 1.3), at + QPointF(s * 1.6, -s * 0.2), at + QPointF(0, s));
        p.setBrush(QColor(255, 90, 140, 230 - i * 40));
        p.drawPath(heart);
    }
}
} // namespace

void paintMonster(QPainter& p, int frame, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // Every picture is 420 high; the wide last one keeps the same scale.
    const double scale = box.height() / 420.0;
    p.scale(scale, scale);
    // Frames 1 and 2 pass the frame number as the stride, lifting the left foot and then the
    // right. Frames 5 to 7 squash the body more at each step. Frame 8 and any number outside 1 to
    // 7 paint the full monster.
    switch (frame) {
    case 1:
    case 2:
        paintBody(p, Mouth::Smile, frame, 0);
        break;
    case 3:
        paintBody(p, Mouth::Open, 0, 0);
        break;
    case 4:
        paintBody(p, Mouth::Roar, 0, 0);
        paintRoarLines(p);
        break;
    case 5:
        paintBody(p, Mouth::Bite, 0, 0.3);
        break;
    case 6:
        paintBody(p, Mouth::Chew, 0, 0.6);
        break;
    case 7:
        paintBody(p, Mouth::Gulp, 0, 0.9);
        break;
    default:
        paintFull(p);
        break;
    }
    p.restore();
}

void paintMan(QPainter& p, int man, const QRectF& box)
{
    static const QColor shirts[] = { QColor(230, 60, 60), QColor(60, 170, 80), QColor(60, 110, 220) };
    static const QColor hair[] = { QColor(120, 70, 30), QColor(240, 200, 90), QColor(40, 30, 30) };
    // `man` is clamped to 0..2 for both shirt and hair, so any other number reuses the nearest
    // colours.
    const QColor shirt = shirts[qBound(0, man, 2)];
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // The figure is drawn in a 255 x 495 frame, scaled separately in x and y to fill the box.
    p.scale(box.width() / 255.0, box.height() / 495.0);
    const QPen outline(QColor(50, 40, 40), 6);
    // Legs and shoes.
    p.setPen(outline);
    p.setBrush(QColor(50, 70, 140));
    p.drawRect(QRectF(80, 320, 40, 130));
    p.drawRect(QRectF(135, 320, 40, 130));
    p.setBrush(QColor(60, 40, 30));
    p.drawRoundedRect(QRectF(62, 440, 62, 40), 16, 16);
    p.drawRoundedRect(QRectF(131, 440, 62, 40), 16, 16);
    // Arms up in fright.
    p.setPen(QPen(shirt.darker(140), 26, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(72, 200), QPointF(22, 120));
    p.drawLine(QPointF(183, 200), QPointF(233, 120));
    p.setPen(outline);
    p.setBrush(QColor(255, 214, 180));
    p.drawEllipse(QPointF(22, 112), 20, 20);
    p.drawEllipse(QPointF(233, 112), 20, 20);
    // Shirt.
    QLinearGradient cloth(0, 170, 0, 340);
    cloth.setColorAt(0, shirt.lighter(120));
    cloth.setColorAt(1, shirt.darker(115));
    p.setBrush(cloth);
    p.drawRoundedRect(QRectF(62, 170, 131, 170), 30, 30);
    // Head, hair and a worried face.
    p.setBrush(QColor(255, 214, 180));
    p.drawEllipse(QPointF(127, 105), 70, 72);
    p.setPen(Qt::NoPen);
    p.setBrush(hair[qBound(0, man, 2)]);
    QPainterPath fringe;
    fringe.moveTo(57, 100);
    fringe.quadTo(60, 20, 127, 28);
    fringe.quadTo(200, 20, 197, 100);
    fringe.quadTo(160, 60, 127, 70);
    fringe.quadTo(90, 60, 57, 100);
    p.drawPath(fringe);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(103, 110), 9, 12);
    p.drawEllipse(QPointF(151, 110), 9, 12);
    p.setBrush(QColor(160, 40, 50));
    p.drawEllipse(QPointF(127, 148), 13, 16);
    p.restore();
}

void paintBubble(QPainter& p, const QRectF& box, Tail tail)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = box.width(), h = box.height();
    // The outline is 1.2% of the height but never under 1.5; a bubble 200 high gets 2.4. The body
    // is inset by it so the stroke stays inside the box.
    const double edge = qMax(1.5, h * 0.012);
    QRectF body = box.adjusted(edge, edge, -edge, -edge);
    QPainterPath tailPath;
    // Each tail pulls one side of the body in: the top by 16%, the left by 7% or the bottom by
    // 18%. A triangle fills that space, its tip reaching the box's edge near the top left, the
    // left side's middle or the bottom-right corner.
    switch (tail) {
    case Tail::Up:
        body.setTop(box.top() + h * 0.16);
        tailPath.moveTo(body.left() + w * 0.14, body.top() + h * 0.1);
        tailPath.lineTo(body.left() + w * 0.1, box.top() + edge);
        tailPath.lineTo(body.left() + w * 0.26, body.top() + h * 0.1);
        break;
    case Tail::Left:
        body.setLeft(box.left() + w * 0.07);
        tailPath.moveTo(body.left() + w * 0.05, body.center().y() - h * 0.14);
        tailPath.lineTo(box.left() + edge, body.center().y() + h * 0.14);
        tailPath.lineTo(body.left() + w * 0.05, body.center().y() + h * 0.1);
        break;
    case Tail::DownRight:
        body.setBottom(box.bottom() - h * 0.18);
        tailPath.moveTo(body.right() - w * 0.3, body.bottom() - h * 0.1);
        tailPath.lineTo(box.right() - edge, box.bottom() - edge);
        tailPath.lineTo(body.right() - w * 0.16, body.bottom() - h * 0.1);
        break;
    }
    tailPath.closeSubpath();
    QPainterPath shape;
    shape.addRoundedRect(body, body.height() * 0.3, body.height() * 0.3);
    // United into one outline, so the stroke runs round body and tail together with no line across
    // the tail's root.
    shape = shape.united(tailPath);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 80, 50));
    // The shadow is the same shape moved 2 edges right and 2.5 down, painted first so the bubble
    // covers most of it.
    p.drawPath(shape.translated(edge * 2, edge * 2.5));
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, QColor(255, 250, 214));
    p.setBrush(fill);
    p.setPen(QPen(QColor(70, 60, 110), edge * 1.4));
    p.drawPath(shape);
    p.restore();
}

QList<PictureAsset> pictureAssets()
{
    // Twice the size they take at 100 %, so they stay crisp on large screens.
    const QSize small(2 * 1620 / 15, 2 * 1110 / 15);
    const QSize large(2 * 2775 / 15, 2 * 1935 / 15);
    QList<PictureAsset> pictures;
    // All small cards are listed first, under cellPictureFile names, then all large ones, under
    // learnPictureFile names.
    for (bool big : { false, true }) {
        for (int n = 1; n <= School::SubjectCount; ++n) {
            const QSize size = big ? large : small;
            // The lambda captures n, size and big by value, so each entry can paint its own card
            // whenever it is called, long after this loop has ended.
            pictures.append({ big ? School::learnPictureFile(n) : School::cellPictureFile(n), [n, size, big] {
                                 QImage image(size, QImage::Format_ARGB32_Premultiplied);
                                 // The cells' yellow round the card: a GIF has no soft edges.
                                 image.fill(CellYellow);
                                 QPainter p(&image);
                                 paintSubject(p, n, QRectF(QPointF(0, 0), QSizeF(size)), big);
                                 return image;
                             } });
        }
    }
    return pictures;
}

} // namespace SchoolScene
