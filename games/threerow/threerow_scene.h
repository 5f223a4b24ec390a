#pragma once

#include "games/threerow/threerow_rules.h"
#include "shell/frame/twips.h"

#include <QColor>
#include <QRectF>
#include <QSize>

class QPainter;

// The painted side of "Drei in einer Reihe": a wall calendar of twelve
// pages on a white wall, the teacher who judges, the speech bubbles and the
// stroke through a row of three. Painted in twips through the painter's
// transform, so it stays sharp at any zoom.
namespace ThreeRowScene {

constexpr QSize SceneTw { 11400, 8700 };
constexpr QColor FreeColour { 0xFF, 0xFF, 0xE0 };

// Square i: 2775 x 1695 at 135 + 2760 x column, 240 + 1680 x row.
TwipsRect squarePlace(int square);
// Its two labels, the month's name and its number, lie across the middle.
TwipsRect squareLabelPlace(int square);
// The area of the whole board, for the stroke through a winning row.
TwipsRect boardPlace();

// The question bubble's text: two lines for a turn, a long statement or a
// winner; one line for a statement of up to 32 characters and for nobody.
constexpr TwipsRect Label1LongPlace { 450, 390, 3225, 780 };
constexpr TwipsRect Label1ShortPlace { 210, 540, 3795, 435 };

// The wall, the calendar's card with its rings and the teacher.
void paintBackground(QPainter& p, QSize pixels);
// A page of the calendar filling `size`: its colour (the free colour or its
// owner's) and the month's little picture below the labels.
void paintSquare(QPainter& p, QSizeF size, int square, QColor colour);
// A point of the page that shows its colour plainly, in the page's twips.
QPointF plainPointTw();

enum class Tail { Up, DownRight };
// A bubble whose rim takes a colour: the player's whose turn it is.
void paintBubble(QPainter& p, QSizeF size, Tail tail, QColor rim);
// The stroke through the squares of `line`, over the board's area.
void paintWinningLine(QPainter& p, QSizeF size, const ThreeRow::Line& line);

} // namespace ThreeRowScene
