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
