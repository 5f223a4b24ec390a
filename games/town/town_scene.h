#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// The painted side of "In der Stadt": the town seen from above, its eighteen
// places, the walker's pictures, the speech bubbles. Everything is painted in
// twips through the painter's transform, so it stays sharp at any scale.
namespace TownScene {

constexpr QSize TownTw { 11400, 6195 }; // the town picture, top left of the background
constexpr int StreetWidthTw = 420; // asphalt from kerb to kerb
constexpr int PavementTw = 75; // the pavement on each side
constexpr QColor BubbleYellow { 255, 255, 192 };

// The middle of junction n, where its streets cross.
QPointF junctionCentre(int junction);

// The whole background of the window (twips 12000 x 8580 filling `pixels`):
// the town above, the window's own colour below.
void paintBackground(QPainter& p, QSize pixels);

// One of the walker's ten pictures (Town::Picture), filling `box`.
void paintWalker(QPainter& p, int picture, const QRectF& box);

// A speech bubble whose tail points up to the town; the left one leans left.
void paintBubble(QPainter& p, const QRectF& box, bool tailLeft);

namespace Detail {
// Shared by the painting files: the places, painted over the streets.
void paintPlaces(QPainter& p);
void shadow(QPainter& p, const QRectF& box, double radius);
void tree(QPainter& p, QPointF centre, double radius, int kind);
// Whether a pen this wide (in twips) is wider than a device pixel, where the
// raster engine traces an outline round it: then two fills cost less.
bool outlineIsFilled(const QPainter& p, double penWidth);
// drawEllipse, drawRoundedRect and drawRect with the painter's pen and brush, painted
// as two fills where that looks the same and costs less.
void outlinedEllipse(QPainter& p, const QRectF& box);
void outlinedEllipse(QPainter& p, QPointF centre, double rx, double ry);
void outlinedRoundedRect(QPainter& p, const QRectF& box, double radius);
void outlinedRect(QPainter& p, const QRectF& box);
} // namespace Detail

} // namespace TownScene
