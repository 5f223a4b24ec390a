#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

class QPainter;

// A large picture painted as two bands of rows at once, each on a thread of
// Qt's pool, so that a scene's first paint or a new zoom uses both of a
// machine's cores. Each band's painter sees the whole picture, moved up by
// the band's first row; what falls outside the band is left out.
//
// A painter run this way runs twice at once: it may only read the state it
// shares, and whatever it keeps between paints must be safe to reach from
// two threads (`KeptPicture` and `Emoji` are).
namespace PaintingBands {

// Fills `image` (whose pixel ratio is set) with `ground` and paints `paint`
// into it in bands, the lower band from about `lowerFrom` of the height
// down; or whole on one pool thread when `lowerFrom` is 0, below pixel
// ratio 2, when the picture is too small to share, or when no band would
// start on a whole logical row. Each band fills its own rows, at once with
// the other's.
void paint(QImage& image, QColor ground, const std::function<void(QPainter&)>& paint, double lowerFrom = 0.5);

// The rows of the whole picture that `p` paints on: its own rows unless
// `p` paints a band, whose rows start further down the picture.
struct Rows {
    int first = 0;
    int count = 0;
};
Rows rowsOf(const QPainter& p);

// The device pixels `p` paints on, in its device's own numbering: all of a
// picture, or a band's. A painter that makes a picture of its own at the
// device's resolution makes it only for these.
QRect devicePixels(const QPainter& p);

// What of the painter's own units lands on the device pixels `p` paints on,
// with a pixel to spare for soft edges, and within its clip. A shape wholly
// outside it would only be traced to be thrown away: a band leaves out what
// lies in the other band's rows this way.
QRectF shownArea(const QPainter& p);

// Whether anything within `reach` (in the painter's units, its ink all
// included) may show on the pixels `p` paints on.
bool reaches(const QPainter& p, const QRectF& reach);

} // namespace PaintingBands
