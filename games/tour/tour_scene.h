#pragma once

#include <QColor>
#include <QRectF>
#include <QSize>

class QPainter;

// The painted side of "Deutschlandreise": the map of Germany between the
// North Sea, the Baltic and the Alps, with its rivers, the dotted road from
// Hamburg's harbour to Berlin's gate, and the card on the right where the
// bubbles and the die are; and the small pictures on the map: the town
// marks, the squares, the bikes and the colour discs. Everything is painted
// in twips through the painter's transform, so it stays sharp at any scale.
namespace TourScene {

constexpr QSize SceneTw { 11400, 8700 };
constexpr QRectF CardTw { 7260, 60, 4080, 8580 }; // the right-hand card

// The whole background, filling `pixels`.
void paintMap(QPainter& p, QSize pixels);

// A town mark: a black square with a dashed border.
void paintTownSpot(QPainter& p, QSizeF size);
// A plain square of the route.
void paintSpot(QPainter& p, QSizeF size);
// A player's bike: a disc in the player's colour with a rider.
void paintBike(QPainter& p, QSizeF size, QColor colour);
// Two bikes on one square: a disc of two halves, one in each colour.
void paintTwoTokens(QPainter& p, QSizeF size, QColor first, QColor second);
// A player's colour beside the name.
void paintColourDisc(QPainter& p, QSizeF size, QColor colour);
// A speech bubble whose tail points left, to the map.
void paintBubble(QPainter& p, QSizeF size);
// The card behind the town question.
void paintTownCard(QPainter& p, QSizeF size);

} // namespace TourScene
