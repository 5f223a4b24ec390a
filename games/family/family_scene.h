#pragma once

#include "shell/sound/asset_lists.h"

#include <QImage>
#include <QSize>
#include <QSizeF>

class QPainter;

// The painted side of "Meine Familie": Jürgen's warm living room, Jürgen
// himself, his green photo album and its cover, the score table, the phrase
// list, his speech bubble and the ten photos of his family. Each painter
// draws in the twips of its control, so everything stays sharp at any scale.
namespace FamilyScene {

constexpr QSize SceneTw { 11400, 8700 };
constexpr QSize AlbumTw { 5340, 3855 };
constexpr QSize FrameTw { 2340, 2940 };
constexpr QSize PhotoTw { 2100, 2700 };
constexpr QSize TableTw { 5340, 2295 };
constexpr QSize HelpListTw { 2535, 4395 };
// The photos are painted at twice their size at 100 %, so that they stay
// sharp when the scene is zoomed.
constexpr QSize PortraitPixels { 280, 360 };

// The room and Jürgen, filling `pixels`.
void paintBackground(QPainter& p, QSize pixels);
// The open album: two green pages and the spine between them.
void paintAlbum(QPainter& p, QSizeF size);
// The closed album: "Jürgens Fotoalbum" on green, in a dash-dot frame.
void paintCover(QPainter& p, QSizeF size, const QString& title);
// The mount of one photo: cream card with the empty place for the photo.
void paintPhotoFrame(QPainter& p, QSizeF size);
// A photo corner: `corner` 0 top left, 1 top right, 2 bottom left, 3 bottom right.
void paintPhotoCorner(QPainter& p, QSizeF size, int corner);
// A loaded photo, filling the box; while it is missing, nothing.
void paintPhoto(QPainter& p, QSizeF size, const QPixmap& photo);
// The score table: white, with a column for the numbers and six ruled rows.
void paintTable(QPainter& p, QSizeF size);
// The phrase list: a white card.
void paintHelpList(QPainter& p, QSizeF size);
// The strip under the album that holds its three buttons.
void paintAlbumButtons(QPainter& p, QSizeF size);
// Jürgen's speech bubble, its tail pointing down to him.
void paintBubble(QPainter& p, QSizeF size);

// The photo of person `index` (1..10) as the Pictures folder holds it.
QImage portrait(int index);

// The recordings of the rules and the ten photos.
AssetList assets();

} // namespace FamilyScene
