#pragma once

#include "shell/frame/twips.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <array>

class QPainter;

// The painted side of "Haltet den Dieb!": the bank and the police station,
// the four figures with their garments, the screen's cloth, the bubbles and
// the colour panel. Everything is drawn in twips through the painter's
// transform, so it stays sharp at any scale.
namespace RobbersScene {

// The window's colour: a blank garment takes it, so only its outline shows.
constexpr QRgb SceneColour = 0x00FFFF;

enum class Place { Bank, PoliceStation };
// The whole background (11640 x 8700 twips filling `pixels`).
void paintBackground(QPainter& p, QSize pixels, Place place);

// The figures. Man: 1245 x 3255 twips; woman: 1275 x 3075, drawn in the
// middle of a wider panel. A robber wears a mask; the police station's
// figures, which the learner colours in, do not.
enum class Figure { Man, Woman };
constexpr int ManWidthTw = 1245;
constexpr int ManHeightTw = 3255;
constexpr int WomanWidthTw = 1275;
constexpr int WomanHeightTw = 3075;
// The colour codes of the figure's five garments, in garment order.
using FigureColours = std::array<int, 5>;
void paintFigure(QPainter& p, QSizeF size, Figure figure, int panelWidthTw, const FigureColours& colours, bool robber);

// The hot spots over a figure's garments: which garment (0..4 of the figure)
// each covers, and where, in twips of a panel that wide.
struct GarmentSpot {
    int garment;
    TwipsRect place;
};
QList<GarmentSpot> garmentSpots(Figure figure, int panelWidthTw);

// The screen that hides the robbers: a roller blind at its full length.
constexpr int ScreenRollerTw = 210;
void paintScreenCloth(QPainter& p, QSizeF size);

// A speech bubble whose tail points down towards the speaker's side.
void paintBubble(QPainter& p, QSizeF size, bool tailLeft);
// The colour panel's white card.
void paintColourPanel(QPainter& p, QSizeF size);

} // namespace RobbersScene
