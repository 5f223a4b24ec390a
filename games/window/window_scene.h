#pragma once

#include <QRect>
#include <QSizeF>

class QPainter;

// The pictures of the window game, painted by code. Each painter fills a box
// of the given size in pixels; inside, every measure is in the twips of the
// design, so the pictures fit the places of the controls at any scale.
namespace WindowScene {

// The house wall around the window and the child who looks in with the learner.
void paintOutside(QPainter& p, QSizeF size);
// `WindowFrame`: the window's frame and the room behind it: wallpaper, the
// picture, the clock, the skirting and the carpet.
void paintRoom(QPainter& p, QSizeF size);
void paintSill(QPainter& p, QSizeF size);
void paintCupboard(QPainter& p, QSizeF size);
void paintChair(QPainter& p, QSizeF size);
void paintBox(QPainter& p, QSizeF size);
void paintTable(QPainter& p, QSizeF size);
// An object 0..5; its back picture lies in the furniture's shadow.
void paintObject(QPainter& p, QSizeF size, int object, bool back);
// The curtain at its full length: the roller at the top, the cloth, the bar.
void paintCurtain(QPainter& p, QSizeF size);
void paintBubble(QPainter& p, QSizeF size);

// Where `WindowFrame` stands on the wall, in twips. It is always shown and
// opaque: the wall behind it is never seen.
constexpr QRect WindowFrameTw { 240, 120, 10815, 4455 };
// The roller at the top of the curtain, in twips.
constexpr int CurtainRollerTw = 180;
// An object inside the box shows above the box's front wall only: this many
// twips from its top, its picture lifted a little so that more of it shows.
constexpr int InBoxVisibleTw = 420;
constexpr int InBoxLiftTw = 105;

} // namespace WindowScene
