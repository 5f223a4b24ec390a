/*
 * Provides the controls shared by the options dialogs. OptionButton and CheckButton widen their
 * clickable area to the whole widget. ColourStrip paints one colour with a border, hatches it over
 * when it is unavailable, and emits clicked when a left press and release both fall on it.
 * designFrame and designLabel make group boxes and plain labels in the dialogs' font.
 */
#include "shell/dialogs/option_controls.h"

#include "shell/frame/twips.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>

OptionButton::OptionButton(const QString& name, const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent)
{
    setObjectName(name);
    setFont(comicFont(12));
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    // The default hit area of a radio button or check box covers only its indicator and caption;
    // here it covers the whole rectangle.
    return rect().contains(pos);
}

CheckButton::CheckButton(const QString& name, const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent)
{
    setObjectName(name);
    setFont(comicFont(12));
}

bool CheckButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

ColourStrip::ColourStrip(const QString& name, QColor colour, QWidget* parent)
    : QLabel(parent)
    , m_colour(colour)
{
    setObjectName(name);
}

void ColourStrip::setAvailable(bool available)
{
    // Skips the repaint when nothing changes.
    if (m_available == available)
        return;
    m_available = available;
    update();
}

void ColourStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_colour);
    if (!m_available) {
        // The other player has this colour: a light hatch says so.
        p.fillRect(r, QBrush(QColor(255, 255, 255, 170), Qt::BDiagPattern));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1-pixel pen inside the widget, so all four edges show. For a
    // width of 100, the lines fall at x 0.5 and 99.5.
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
}

void ColourStrip::mousePressEvent(QMouseEvent* event)
{
    // A press with any other button clears the flag, so only a left press can start a click.
    m_pressed = event->button() == Qt::LeftButton;
}

void ColourStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // A drag that leaves the strip before release cancels the click, as it does for ordinary
    // buttons.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        Q_EMIT clicked();
}

QGroupBox* designFrame(const QString& name, const QString& title, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    frame->setFont(comicFont(12));
    return frame;
}

QLabel* designLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(comicFont(12));
    // Plain text, so captions are never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}
