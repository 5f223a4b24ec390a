#pragma once

#include "shell/frame/twips.h"
#include "shell/sound/asset_lists.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <array>

class QPainter;

// The painted side of "In der Schule": the classroom wall with the yellow
// timetable, the subject pictures, the monster, the three little men and the
// speech bubbles. The scene is painted in twips through the painter's
// transform, so it stays sharp at any scale.
namespace SchoolScene {

constexpr QSize SceneTw { 11400, 8580 };

// The timetable's grid, in twips.
constexpr int HeaderTop = 45;
constexpr int HeaderHeight = 360;
constexpr int TimeLeft = 60;
constexpr int TimeWidth = 675;
constexpr int ColumnWidth = 1620;
constexpr std::array<int, 6> ColumnLefts { 720, 2325, 3930, 5535, 7140, 8745 };
constexpr std::array<int, 7> RowTops { 390, 1215, 2040, 2865, 3690, 4515, 4860 };
constexpr int RowHeight = 840;
constexpr int NarrowRowHeight = 360;
constexpr QColor CellYellow { 0xFF, 0xFF, 0x80 };

TwipsRect cellPlace(int column, int row);
TwipsRect dayHeaderPlace(int column);
TwipsRect timeCellPlace(int row); // row 7 is the header "Uhr"
// The "?" of a lesson: 255 x 375, in the middle of its cell.
TwipsRect questionMarkPlace(int column, int row);

// The wall, the timetable's board and cells, the monster's door and path and
// the floor, filling `pixels`.
void paintBackground(QPainter& p, QSize pixels);

// A subject's picture (School::Subjects picture number) filling `box`; the
// large one of the see-the-words mode has more room around its sign.
void paintSubject(QPainter& p, int picture, const QRectF& box, bool large);

// The monster: 1 and 2 walking, 3 to 8 the meal (8 lies wide, full and
// happy). The box is the picture's whole size.
void paintMonster(QPainter& p, int frame, const QRectF& box);
// One of the three little men, 0 the front one.
void paintMan(QPainter& p, int man, const QRectF& box);

enum class Tail { Up, Left, DownRight };
void paintBubble(QPainter& p, const QRectF& box, Tail tail);

// Subject1.gif to Subject12.gif and Subj1.gif to Subj12.gif.
QList<PictureAsset> pictureAssets();

} // namespace SchoolScene
