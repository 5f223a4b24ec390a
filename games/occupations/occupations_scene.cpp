/*
 * Paints the game's pictures with QPainter: the hall behind everything (wall, honeycomb, title,
 * and workers along the floor), the board from a BoardLook, and the bubble, option panel and
 * answer strip. paintBackground and paintBoard first scale the painter from twips to the widget's
 * pixels, and save and restore its state around their work; the three panel painters draw straight
 * in pixels. hexagon supplies the six corners used for every box, border hex and wall tile.
 */
#include "games/occupations/occupations_scene.h"

#include "games/occupations/occupations_board.h"
#include "shell/frame/artwork.h"
#include "shell/frame/emoji.h"
#include "shell/frame/stamp.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace OccupationsScene {

namespace {
const QColor Teal(0x00, 0xC0, 0xC0);
const QColor Grout(0x0B, 0x3B, 0x3C);
const QColor FreeBox(0xFF, 0xF8, 0xE4);
const QColor Gold(0xFF, 0xC4, 0x00);

// The half-width FillHex adds at the middle: 30 lines of 8.23 twips.
constexpr double Flare = 246.9;
constexpr double HexWidth = 660;
constexpr double HexHeight = 900;

void scaleTo(QPainter& p, QSizeF size, QSize twips)
{
    // Each axis scales separately, so a window not in the scene's proportions stretches the
    // picture instead of leaving margins.
    p.scale(size.width() / twips.width(), size.height() / twips.height());
}

// ---- The hall ----

void paintWall(QPainter& p)
{
    const QRectF wall(0, 0, SceneTw.width(), SceneTw.height());
    QLinearGradient light(wall.topLeft(), wall.bottomLeft());
    light.setColorAt(0, QColor(0x2C, 0xD2, 0xD0));
    light.setColorAt(0.6, Teal);
    light.setColorAt(1, QColor(0x00, 0xA8, 0xAA));
    p.fillRect(wall, light);
    // Quiet honeycomb on the wall, echoing the board: one small hexagon
    // stamped at each place, to the nearest pixel, where stroking four
    // hundred see-through outlines anew cost more than all the rest of the
    // hall.
    QPolygonF corners;
    // The wall tile is the box hexagon at half size, about 569 by 443 twips.
    for (const QPointF& corner : hexagon(0, 0))
        corners << corner * 0.5;
    QPainterPath small;
    small.addPolygon(corners);
    small.closeSubpath();
    QList<QPointF> places;
    for (int column = 0; column < 26; ++column)
        for (int row = 0; row < 17; ++row) {
            // Columns stand 450 twips apart from −200, and even columns sit 240 lower than odd
            // ones; rows are 480 apart from −240, so the tiles interlock and reach past the top
            // and left edges.
            const double left = column * 450.0 - 200;
            const double top = (column % 2 ? 0 : 240) + row * 480.0 - 240;
            // Tiles that would start below 7900 are left out.
            if (top <= 7900)
                places.append(QPointF(left, top));
        }
    Stamp(p, small, QPen(QColor(255, 255, 255, 28), 14), Qt::NoBrush, 1).drawAt(p, places);
}

// The title's letters, each its own outline in twips: the same at every
// zoom, so set once. A letter at a time costs the rasteriser a fraction of
// the whole line at once, most of all for the stroke round them.
const QList<QPainterPath>& titleLetters()
{
    // Built once, on the first call, as a function-local static.
    static const QList<QPainterPath> letters = [] {
        QFont font(u"Comic Sans MS"_s);
        // The painter is already in twips here, so 380 pixels are 380 twips.
        font.setPixelSize(380);
        font.setBold(true);
        QTextLayout layout(u"Welcher Beruf?"_s, font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        // Where the line's base line starts.
        const QPointF origin = QPointF(300, 720) - QPointF(0, line.ascent());
        QList<QPainterPath> made;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> places = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                QPainterPath letter = font.pathForGlyph(glyphs[i]);
                // Glyphs with no outline, such as the blank, are skipped.
                if (!letter.isEmpty())
                    made.append(letter.translated(origin + places[i]));
            }
        }
        return made;
    }();
    return letters;
}

void paintTitle(QPainter& p)
{
    const QList<QPainterPath>& letters = titleLetters();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0x5A, 0x5C, 150));
    // Every shadow goes down before any fill, so no letter's shadow falls across a neighbour; the
    // outline pass comes last, so the 10-twip stroke sits on top.
    for (const QPainterPath& letter : letters)
        p.drawPath(letter.translated(22, 26));
    p.setBrush(QColor(0xFF, 0xF3, 0xB0));
    for (const QPainterPath& letter : letters)
        p.drawPath(letter);
    p.setPen(QPen(QColor(0x0B, 0x3B, 0x3C), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (const QPainterPath& letter : letters)
        p.drawPath(letter);
}

// The people at work along the floor.
void paintWorkers(QPainter& p)
{
    // The floor runs from 8420 twips down to the bottom of the scene.
    const QRectF floor(0, 8420, SceneTw.width(), SceneTw.height() - 8420);
    QLinearGradient stone(floor.topLeft(), floor.bottomLeft());
    stone.setColorAt(0, QColor(0x6E, 0x8F, 0x94));
    stone.setColorAt(1, QColor(0x4E, 0x6B, 0x70));
    p.fillRect(floor, stone);
    p.setPen(QPen(QColor(255, 255, 255, 60), 12));
    p.drawLine(QPointF(0, floor.top() + 6), QPointF(SceneTw.width(), floor.top() + 6));
    static const QStringList workers { u"👩‍🍳"_s, u"👨‍🚒"_s, u"👩‍⚕️"_s, u"👮"_s, u"👨‍🌾"_s,
        u"👩‍🏫"_s, u"🧑‍✈️"_s, u"👨‍🔧"_s, u"👩‍🎨"_s, u"👷"_s, u"👩‍🔬"_s, u"💂"_s };
    // The twelve workers share the width equally, each centred in its share: with step s, worker i
    // stands at s × (i + 0.5).
    const double step = SceneTw.width() / double(workers.size());
    for (int i = 0; i < workers.size(); ++i) {
        const double centre = step * (i + 0.5);
        // A soft shadow under each, then the person.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(QPointF(centre, 8470), 260, 55);
        // The 660-twip square ends at 8460, just above the shadow's centre at 8470, so the figure
        // stands on its shadow.
        Emoji::paint(p, workers[i], QRectF(centre - 330, 7800, 660, 660));
    }
}

// ---- The board ----

void fillHex(QPainter& p, double left, double top, QColor colour)
{
    const QPolygonF shape = hexagon(left, top);
    const QRectF box = shape.boundingRect();
    // Lighter at the top and darker at the bottom, spread over the shape's bounding box.
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, colour.lighter(135));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1, colour.darker(118));
    p.setPen(QPen(Grout, 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade);
    p.drawPolygon(shape);
}

void paintFreeBox(QPainter& p, double left, double top)
{
    const QPolygonF shape = hexagon(left, top);
    // The glow's centre sits 120 twips above the hexagon's middle, lighting the free box from
    // above.
    QRadialGradient glow(shape.boundingRect().center() - QPointF(0, 120), 620);
    glow.setColorAt(0, Qt::white);
    glow.setColorAt(1, FreeBox.darker(104));
    p.setPen(QPen(Grout, 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(glow);
    p.drawPolygon(shape);
}

void paintOwnedShine(QPainter& p, double left, double top)
{
    // A little gleam on a won box, like a polished tile.
    QPainterPath gleam;
    gleam.moveTo(left + 40, top + 120);
    // Two quadratic curves between the same ends, one bulging up and one shallow, make a crescent
    // across the top of the box.
    gleam.quadTo(left + 330, top - 10, left + 620, top + 120);
    gleam.quadTo(left + 330, top + 60, left + 40, top + 120);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawPath(gleam);
}

void paintPlaying(QPainter& p, double left, double top)
{
    p.setBrush(Qt::NoBrush);
    // A wide, see-through gold halo first, then a narrower solid gold line over it.
    p.setPen(QPen(QColor(255, 196, 0, 110), 90, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(hexagon(left, top));
    p.setPen(QPen(Gold, 40, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(hexagon(left, top));
}
} // namespace

QPolygonF hexagon(double left, double top)
{
    // FillHex draws from top + 15 to top + 885, each line from
    // left + 15 - w to left + 660 + w; the outline runs half a line outside.
    const double inner = 15 - Flare / 30 / 2;
    return QPolygonF { QPointF(left + inner, top + 7.5), QPointF(left + HexWidth + Flare / 60, top + 7.5),
        QPointF(left + HexWidth + Flare, top + HexHeight / 2), QPointF(left + HexWidth + Flare / 60, top + 892.5),
        QPointF(left + inner, top + 892.5), QPointF(left + 15 - Flare, top + HexHeight / 2) };
}

void paintBackground(QPainter& p, QSize pixels)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    scaleTo(p, QSizeF(pixels), SceneTw);
    paintWall(p);
    paintTitle(p);
    paintWorkers(p);
    p.restore();
}

void paintBoard(QPainter& p, QSizeF size, const BoardLook& look)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    scaleTo(p, size, BoardTw);
    const QRectF board(0, 0, BoardTw.width(), BoardTw.height());
    p.setClipRect(board);
    QLinearGradient deep(board.topLeft(), board.bottomRight());
    deep.setColorAt(0, QColor(0x0E, 0x5E, 0x60));
    deep.setColorAt(1, QColor(0x08, 0x44, 0x47));
    p.fillRect(board, deep);
    // The clip limits the border hexes to the parts that fall inside the board, where they show as
    // coloured edges.
    for (const Occupations::BorderHex& side : Occupations::BorderHexes)
        fillHex(p, side.left, side.top, side.player == 1 ? look.first : look.second);
    for (int box = 1; box <= Occupations::BoxCount; ++box) {
        const Occupations::BoxPlace place = Occupations::boxPlace(box);
        // look.box is indexed by box number from 1; an invalid colour means the box is free.
        const QColor colour = look.box[size_t(box)];
        if (colour.isValid()) {
            fillHex(p, place.left, place.top, colour);
            paintOwnedShine(p, place.left, place.top);
        } else {
            paintFreeBox(p, place.left, place.top);
        }
    }
    // A playing value of 0, or anything outside 1 to 20, marks no box.
    if (look.playing >= 1 && look.playing <= Occupations::BoxCount) {
        const Occupations::BoxPlace place = Occupations::boxPlace(look.playing);
        paintPlaying(p, place.left, place.top);
    }
    // The frame is drawn unclipped, after everything else; inset by 15 with a 30-twip pen, its
    // outer edge meets the board's edge.
    p.setClipping(false);
    p.setPen(QPen(Grout, 30));
    p.setBrush(Qt::NoBrush);
    p.drawRect(board.adjusted(15, 15, -15, -15));
    p.restore();
}

void paintBubble(QPainter& p, QSizeF size)
{
    Artwork::speechBubble(p, QRectF(QPointF(0, 0), size), true, QColor(0xFF, 0xFF, 0x80));
}

void paintChoicePanel(QPainter& p, QSizeF size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 2 pixels so the 2-pixel outline is not cut off at the widget's edge.
    const QRectF card = QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2);
    QLinearGradient paper(card.topLeft(), card.bottomLeft());
    paper.setColorAt(0, QColor(0xFF, 0xFD, 0xF2));
    paper.setColorAt(1, QColor(0xEE, 0xF8, 0xF4));
    p.setPen(QPen(Grout, 2));
    p.setBrush(paper);
    // The corners round by 5% of the shorter side: a 280 by 300 pixel card gets 14.
    const double radius = qMin(card.width(), card.height()) * 0.05;
    p.drawRoundedRect(card, radius, radius);
    p.restore();
}

void paintAnswerPanel(QPainter& p, QSizeF size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF strip = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
    p.setPen(QPen(Grout, 2));
    p.setBrush(Qt::white);
    // The strip's corners round by a fifth of its height.
    const double radius = strip.height() * 0.2;
    p.drawRoundedRect(strip, radius, radius);
    p.restore();
}

} // namespace OccupationsScene
