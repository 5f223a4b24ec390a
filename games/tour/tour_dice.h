#pragma once

#include "shell/sound/asset_lists.h"

#include <QImage>
#include <QList>

class QPainter;
class QRectF;

// The die of "Deutschlandreise": the still faces "DiceStop1.gif" to
// "DiceStop6.gif" and the throws "Dice1.gif" to "Dice6.gif", which tumble
// and come to rest on their number.
namespace TourDice {

// One face of the die, upright, filling the box.
void paintFace(QPainter& p, int face, const QRectF& box);
QImage stillDie(int face);
// The throw of `face`: the die tumbles over other faces, slows down and
// stays on its number. It does not loop.
Animation rollingDie(int face);

QList<PictureAsset> pictureAssets();

} // namespace TourDice
