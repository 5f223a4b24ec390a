/*
 * Converts between the designs' twips and pixels under a zoom kept on each window, and keeps the
 * twips each control was given as properties, so that zooming again never piles up rounding.
 * place, move and resize store twips and set pixels at the window's zoom; placeOf reads them back.
 * setZoom collects the twips of the placed children at the old zoom, stores the new zoom and
 * places them again, then sizes their fonts. Pixel-sized fonts grow from a remembered base size,
 * and an application-wide filter takes a later font change as a new base.
 */
#include "shell/frame/twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {
const char* const LeftKey = "twipsLeft";
const char* const TopKey = "twipsTop";
const char* const WidthKey = "twipsWidth";
const char* const HeightKey = "twipsHeight";
const char* const ZoomKey = "twipsZoom";
const char* const FontKey = "twipsFontPixels";
const char* const AppliedKey = "twipsFontApplied";

// The remembered twips count only while the widget still stands where they put it.
int remembered(const QWidget* widget, const char* key, int pixels, double zoom)
{
    const QVariant value = widget->property(key);
    // Example: a control placed at 100 twips stands at 7 px at zoom 1; once it is moved to 20 px,
    // 7 differs from 20 and the place becomes 20 × 15 = 300 twips.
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
        // There is nothing to scale at zoom 1, so no base is stored then; a font without a pixel
        // size is left as it is.
        if (zoom == 1.0 || widget->font().pixelSize() <= 0)
            return;
        base = widget->font().pixelSize();
        widget->setProperty(FontKey, base);
    }
    QFont font = widget->font();
    const int pixels = qMax(1, qRound(base.toInt() * zoom));
    // Stored so that FontWatcher can tell this change from one made by the game; for example, a
    // base of 19 at zoom 1.5 gives 29.
    widget->setProperty(AppliedKey, pixels);
    if (font.pixelSize() != pixels) {
        font.setPixelSize(pixels);
        widget->setFont(font);
    }
}

// A font chosen for a control while its window is zoomed (a game that
// makes its text smaller for a long sentence) is the designed size: it is
// remembered as such and grown like the others.
class FontWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FontChange || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->testAttribute(Qt::WA_SetFont) || widget->font().pixelSize() <= 0)
            return false;
        const QVariant applied = widget->property(AppliedKey);
        if (applied.isValid() && applied.toInt() == widget->font().pixelSize())
            return false;
        const double zoom = Twips::zoomOf(widget);
        // Once a size has been applied, a change must update the base even at zoom 1, or a later
        // zoom would grow the old size.
        if (zoom == 1.0 && !applied.isValid())
            return false;
        widget->setProperty(FontKey, widget->font().pixelSize());
        zoomFont(widget, zoom);
        return false;
    }
};

void watchFonts()
{
    static FontWatcher* watcher = nullptr;
    // Made once and owned by the application; without an application object it is tried again at
    // the next zoom.
    if (!watcher && qApp) {
        watcher = new FontWatcher;
        watcher->setParent(qApp);
        qApp->installEventFilter(watcher);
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

void setZoom(QWidget* window, double zoom, bool again)
{
    // The property check lets a first call at zoom 1 still store the zoom and place the controls.
    if (zoomOf(window) == zoom && window->property(ZoomKey).isValid() && !again)
        return;
    if (zoom != 1.0)
        watchFonts();
    // Where each control stands now, in twips at the old zoom: a control
    // moved by other means keeps where it was moved to.
    struct Placed {
        QWidget* widget;
        QRect twips;
    };
    QList<Placed> placed;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isWindow() && (child->property(LeftKey).isValid() || child->property(WidthKey).isValid()))
            placed.append({ child, placeOf(child) });
    }
    // The places were read before this line because placeOf compares stored twips with pixels at
    // the old zoom.
    window->setProperty(ZoomKey, zoom);
    zoomFont(window, zoom);
    for (const Placed& p : placed) {
        const QRect& r = p.twips;
        p.widget->setProperty(LeftKey, r.left());
        p.widget->setProperty(TopKey, r.top());
        p.widget->setProperty(WidthKey, r.width());
        p.widget->setProperty(HeightKey, r.height());
        p.widget->setGeometry(
            toPixels(r.left(), zoom), toPixels(r.top(), zoom), toPixels(r.width(), zoom), toPixels(r.height(), zoom));
    }
    // Fonts follow the geometry and reach every control, whether it was placed in twips or not.
    for (QWidget* child : window->findChildren<QWidget*>())
        if (!child->isWindow())
            zoomFont(child, zoom);
}

double fittingZoom(QSize designTw, QSize available)
{
    double zoom = 1.0;
    // Example: a design of 9000 × 6750 twips on a 1920 × 1080 area may use 0.9 × 1080 = 972 px of
    // height; zoom 2.25 would need 1013 px, so the answer is 2.0. The loop never goes past 8.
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
