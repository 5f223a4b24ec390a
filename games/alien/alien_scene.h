#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>

class QPainter;

// The painted side of "Zwengi": the night sky round the hospital, Zwengi's
// outline on his drawing area, his flying picture, the bubbles and the
// panels. Everything is painted in twips through the painter's transform.
namespace AlienScene {

constexpr QSizeF SceneTw { 11400, 8700 };
constexpr QRectF BodyPlace { 2520, 840, 2415, 5415 };

// The whole background: sky, stars, the planet Schminz, the hospital with
// its doctor and the landing pad, filling `pixels`.
void paintBackground(QPainter& p, QSizeF pixels);
// Zwengi's white outline and the lamps on his feelers, over the painted
// regions of Body (2415 x 5415 twips filling `pixels`).
void paintOutline(QPainter& p, QSizeF pixels);
// Zwengi all in green, as he flies: the whole figure stretched to `pixels`.
void paintFlyingZwengi(QPainter& p, QSizeF pixels);

// Zwengi's bubble (tail down to the left, towards him) and the doctor's
// (tail down to the right).
void paintBubble(QPainter& p, QSizeF pixels, bool tailLeft);
// A rounded panel of the answer row or the word list.
void paintPanel(QPainter& p, QSizeF pixels, QColor fill, QColor edge);
// The report card: white with a blue border three pixels wide.
void paintReportCard(QPainter& p, QSizeF pixels);
// The track the time bar's red strip runs in.
void paintTimeTrack(QPainter& p, QSizeF pixels);

} // namespace AlienScene
