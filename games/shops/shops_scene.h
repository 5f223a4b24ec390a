#pragma once

#include "shell/sound/asset_lists.h"

#include <QColor>
#include <QRectF>
#include <QSize>

class QPainter;
class QPixmap;

// The painted side of "Einkaufen": the shopping street, its doors, roofs and
// house, the walker, the car, the bubbles and panels, and the pictures of
// the items and of each shop's goods. Painted in twips through the
// painter's transform, so everything stays sharp at any scale.
namespace ShopsScene {

constexpr QSize BackgroundTw { 11400, 8640 };
constexpr QColor BubbleYellow { 255, 255, 192 };

// The street: house fronts with the two shop fronts of `streetPosition`
// (their windows show the goods), the pavement, the kerb and the road.
void paintStreet(QPainter& p, QSize pixels, int streetPosition);

// The pictures that vary the street: a roof (side 0 left, 1 right) and the
// house between the shops.
void paintRoof(QPainter& p, const QRectF& box, int side);
void paintHouse(QPainter& p, const QRectF& box);
// A shop door, closed or half open.
void paintDoor(QPainter& p, const QRectF& box, bool halfOpen);
// What hides the street while it changes.
void paintCoverUp(QPainter& p, const QRectF& box);

// One of the walker's ten pictures (Shops::Figure), filling `box`.
void paintWalker(QPainter& p, int picture, const QRectF& box);
// The walker lying in the road after the car.
void paintDeadMan(QPainter& p, const QRectF& box);
// The car, driving to the left.
void paintCar(QPainter& p, const QRectF& box);

// A shopkeeper's bubble whose tail points up to the door of its shop
// (side 1 left, 2 right), and the bubble of the end of a round.
void paintShopBubble(QPainter& p, const QRectF& box, int side);
void paintEndBubble(QPainter& p, const QRectF& box);

// The white panels: the phrases and the score, and the list's ruled paper.
void paintPanel(QPainter& p, const QRectF& box);
void paintListPaper(QPainter& p, const QRectF& box);
// A loaded picture framed like a photograph.
void paintPhoto(QPainter& p, const QRectF& box, const QPixmap& picture);

// The pictures of the Pictures folder: item n ("6001.jpg") and the goods of
// shop n ("6101.jpg"), filling `box`.
void paintItem(QPainter& p, int item, const QRectF& box);
void paintGoods(QPainter& p, int shop, const QRectF& box);
// The k-th item (0 to 2) that a shop sells.
int itemOfShop(int shop, int k);

// Everything the game plays and loads: the rules' recordings and sounds,
// with the item and goods pictures.
AssetList assets();

} // namespace ShopsScene
