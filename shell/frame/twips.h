#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// A place and size of the designs, in twips.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Every place and size of the designs is in twips: 15 to a pixel at 100 %.
// All geometry stays in twips until it reaches these helpers.
namespace Twips {
constexpr int PerPixel = 15;

inline int toPixels(int twips)
{
    // Round half away from zero, so that negative places mirror positive ones.
    return twips >= 0 ? (twips + PerPixel / 2) / PerPixel : -((-twips + PerPixel / 2) / PerPixel);
}
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// The whole scene of a window may be zoomed: every place, size and font of
// its controls grows by the window's zoom, so that the scene fills a large
// screen sharply. Code and scripts keep speaking twips; only these helpers
// know the zoom. At zoom 1 a twips count becomes pixels exactly as above.
double zoomOf(const QWidget* widget); // the zoom of the widget's window
int toPixels(int twips, double zoom);
int toPixels(const QWidget* widget, int twips); // at the widget's window's zoom
int toTwips(const QWidget* widget, int pixels);
// Zooms a window: every control placed in twips is placed again and every
// font chosen for a control is sized again; `again` does so even when the
// zoom stays (controls made since).
void setZoom(QWidget* window, double zoom, bool again = false);
// The largest zoom, in quarter steps from 1, at which a design of this size
// (in twips) fits within nine tenths of the available area.
double fittingZoom(QSize designTw, QSize available);

// Places a control in its container and remembers the twips it was given, so
// that they can be read back exactly.
void place(QWidget* widget, int left, int top, int width, int height);
inline void place(QWidget* widget, const TwipsRect& r)
{
    place(widget, r.left, r.top, r.width, r.height);
}
void move(QWidget* widget, int left, int top);
void resize(QWidget* widget, int width, int height);
QRect placeOf(const QWidget* widget); // in twips
} // namespace Twips

// A font of the designs, sized in points as the designer gave them.
QFont designFont(const QString& family, double points, bool bold = false);
inline QFont comicFont(double points, bool bold = false)
{
    return designFont(QStringLiteral("Comic Sans MS"), points, bold);
}
