#pragma once

#include <QColor>
#include <QPolygonF>
#include <QSize>
#include <QSizeF>
#include <array>

class QPainter;

// The painted side of "Welcher Beruf?": the teal hall with a row of working
// people along the floor, the board of hexagonal boxes with the players'
// sides, the reply bubble and the panels of the question. Everything is
// painted in twips through the painter's transform, so it stays sharp at
// any scale.
namespace OccupationsScene {

constexpr QSize SceneTw { 11400, 8700 };
constexpr QSize BoardTw { 5400, 4500 };

// The hall, filling `pixels`.
void paintBackground(QPainter& p, QSize pixels);

// What the board shows: each box's colour (invalid while it is free), the
// two players' colours for their sides, and the box being played for.
struct BoardLook {
    std::array<QColor, 21> box {}; // by box number, 1 to 20
    QColor first;
    QColor second;
    int playing = 0;
};
// The board's picture filling `size` (its 5400 x 4500 twips).
void paintBoard(QPainter& p, QSizeF size, const BoardLook& look);
// The hexagon whose flat top starts at left, top (twips on the board): the
// shape FillHex fills line by line.
QPolygonF hexagon(double left, double top);

// The reply bubble, yellow, its tail towards the board.
void paintBubble(QPainter& p, QSizeF size);
// The card behind the five choices of the easy game.
void paintChoicePanel(QPainter& p, QSizeF size);
// The white strip of the typed answer.
void paintAnswerPanel(QPainter& p, QSizeF size);

} // namespace OccupationsScene
