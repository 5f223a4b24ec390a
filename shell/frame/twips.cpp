#include "shell/frame/twips.h"

#include <QWidget>

namespace {
const char* const LeftKey = "twipsLeft";
const char* const TopKey = "twipsTop";
const char* const WidthKey = "twipsWidth";
const char* const HeightKey = "twipsHeight";

// The remembered twips count only while the widget still stands where they put it.
int remembered(const QWidget* widget, const char* key, int pixels)
{
    const QVariant value = widget->property(key);
    if (value.isValid() && Twips::toPixels(value.toInt()) == pixels)
        return value.toInt();
    return pixels * Twips::PerPixel;
}
} // namespace

namespace Twips {
void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setProperty(LeftKey, left);
    widget->setProperty(TopKey, top);
    widget->setProperty(WidthKey, width);
    widget->setProperty(HeightKey, height);
    widget->setGeometry(rect(left, top, width, height));
}

void move(QWidget* widget, int left, int top)
{
    widget->setProperty(LeftKey, left);
    widget->setProperty(TopKey, top);
    widget->move(toPixels(left), toPixels(top));
}

void resize(QWidget* widget, int width, int height)
{
    widget->setProperty(WidthKey, width);
    widget->setProperty(HeightKey, height);
    widget->resize(toPixels(width), toPixels(height));
}

QRect placeOf(const QWidget* widget)
{
    const QRect g = widget->geometry();
    return QRect(remembered(widget, LeftKey, g.x()), remembered(widget, TopKey, g.y()),
        remembered(widget, WidthKey, g.width()), remembered(widget, HeightKey, g.height()));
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
