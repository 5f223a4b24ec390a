#include "shell/frame/twips.h"

#include <QWidget>

namespace {
const char* const LeftKey = "twipsLeft";
const char* const TopKey = "twipsTop";
const char* const WidthKey = "twipsWidth";
const char* const HeightKey = "twipsHeight";
const char* const ZoomKey = "twipsZoom";
const char* const FontKey = "twipsFontPixels";

// The remembered twips count only while the widget still stands where they put it.
int remembered(const QWidget* widget, const char* key, int pixels, double zoom)
{
    const QVariant value = widget->property(key);
    if (value.isValid() && Twips::toPixels(value.toInt(), zoom) == pixels)
        return value.toInt();
    return qRound(pixels * Twips::PerPixel / zoom);
}

// A font chosen for the control grows with the zoom; the size chosen is kept.
void zoomFont(QWidget* widget, double zoom)
{
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    QVariant base = widget->property(FontKey);
    if (!base.isValid()) {
        if (zoom == 1.0 || widget->font().pixelSize() <= 0)
            return;
        base = widget->font().pixelSize();
        widget->setProperty(FontKey, base);
    }
    QFont font = widget->font();
    const int pixels = qMax(1, qRound(base.toInt() * zoom));
    if (font.pixelSize() != pixels) {
        font.setPixelSize(pixels);
        widget->setFont(font);
    }
}

void placeAgain(QWidget* widget, double zoom)
{
    const QVariant left = widget->property(LeftKey);
    const QVariant width = widget->property(WidthKey);
    if (left.isValid() && width.isValid()) {
        widget->setGeometry(Twips::toPixels(left.toInt(), zoom),
            Twips::toPixels(widget->property(TopKey).toInt(), zoom), Twips::toPixels(width.toInt(), zoom),
            Twips::toPixels(widget->property(HeightKey).toInt(), zoom));
    } else if (left.isValid()) {
        widget->move(Twips::toPixels(left.toInt(), zoom), Twips::toPixels(widget->property(TopKey).toInt(), zoom));
    } else if (width.isValid()) {
        widget->resize(
            Twips::toPixels(width.toInt(), zoom), Twips::toPixels(widget->property(HeightKey).toInt(), zoom));
    }
}
} // namespace

namespace Twips {
double zoomOf(const QWidget* widget)
{
    const QVariant zoom = widget->window()->property(ZoomKey);
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

int toPixels(int twips, double zoom)
{
    if (zoom == 1.0)
        return toPixels(twips);
    return qRound(twips * zoom / PerPixel);
}

int toPixels(const QWidget* widget, int twips)
{
    return toPixels(twips, zoomOf(widget));
}

int toTwips(const QWidget* widget, int pixels)
{
    return qRound(pixels * PerPixel / zoomOf(widget));
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setProperty(LeftKey, left);
    widget->setProperty(TopKey, top);
    widget->setProperty(WidthKey, width);
    widget->setProperty(HeightKey, height);
    const double zoom = zoomOf(widget);
    widget->setGeometry(toPixels(left, zoom), toPixels(top, zoom), toPixels(width, zoom), toPixels(height, zoom));
    if (zoom != 1.0)
        zoomFont(widget, zoom);
}

void move(QWidget* widget, int left, int top)
{
    widget->setProperty(LeftKey, left);
    widget->setProperty(TopKey, top);
    const double zoom = zoomOf(widget);
    widget->move(toPixels(left, zoom), toPixels(top, zoom));
}

void resize(QWidget* widget, int width, int height)
{
    widget->setProperty(WidthKey, width);
    widget->setProperty(HeightKey, height);
    const double zoom = zoomOf(widget);
    widget->resize(toPixels(width, zoom), toPixels(height, zoom));
}

QRect placeOf(const QWidget* widget)
{
    const QRect g = widget->geometry();
    const double zoom = zoomOf(widget);
    return QRect(remembered(widget, LeftKey, g.x(), zoom), remembered(widget, TopKey, g.y(), zoom),
        remembered(widget, WidthKey, g.width(), zoom), remembered(widget, HeightKey, g.height(), zoom));
}

void setZoom(QWidget* window, double zoom)
{
    if (zoomOf(window) == zoom && window->property(ZoomKey).isValid())
        return;
    window->setProperty(ZoomKey, zoom);
    zoomFont(window, zoom);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->isWindow())
            continue;
        placeAgain(child, zoom);
        zoomFont(child, zoom);
    }
}

double fittingZoom(QSize designTw, QSize available)
{
    double zoom = 1.0;
    while (toPixels(designTw.width(), zoom + 0.25) <= available.width() * 0.9
        && toPixels(designTw.height(), zoom + 0.25) <= available.height() * 0.9 && zoom < 8.0)
        zoom += 0.25;
    return zoom;
}
} // namespace Twips

QFont designFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    // Pixel sizes keep text and twips in step whatever the screen's DPI says.
    font.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}
