/*
 * Builds the shell's standard controls on a parent. Each control is named, given its tooltip and
 * placed in twips through Twips::place. Buttons and labels are then hidden, while hot spots are
 * left as they are. fittingSizeTw measures a label's text in pixels and converts that back to
 * twips, so that placeFitted can size a label to its caption.
 */
#include "shell/frame/controls.h"

#include "shell/frame/colour_button.h"
#include "shell/frame/picture_box.h"

#include <QFontMetrics>
#include <QLabel>

namespace Controls {
ColourButton* button(
    QWidget* parent, const QString& name, const QString& caption, const QString& tip, const TwipsRect& place)
{
    auto* made = new ColourButton(name, caption, parent);
    setTip(made, tip);
    Twips::place(made, place);
    made->hide();
    return made;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const TwipsRect& place, const QFont& font,
    Qt::Alignment alignment)
{
    auto* made = new QLabel(text, parent);
    made->setObjectName(name);
    made->setTextFormat(Qt::PlainText);
    made->setFont(font);
    made->setAlignment(alignment);
    made->setWordWrap(true);
    Twips::place(made, place);
    made->hide();
    return made;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QString& tip, const TwipsRect& place,
    const QFont& font, Qt::Alignment alignment)
{
    QLabel* made = label(parent, name, text, place, font, alignment);
    setTip(made, tip);
    return made;
}

PictureBox* hotSpot(QWidget* parent, const QString& name, const QString& tip, const TwipsRect& place)
{
    auto* spot = new PictureBox(name, parent);
    setTip(spot, tip);
    Twips::place(spot, place);
    return spot;
}

QSize fittingSizeTw(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const bool framed = label->frameShape() != QFrame::NoFrame;
    // A framed label adds two frame widths plus 4 pixels across and plus 2 pixels down; a
    // frameless one adds one pixel across and none down. With a 1-pixel frame, text 100 pixels
    // wide needs 106.
    const int across = framed ? 2 * label->frameWidth() + 4 : 1;
    const int down = framed ? 2 * label->frameWidth() + 2 : 0;
    // The font grows with the zoom, so its pixels are brought back to twips.
    return QSize(Twips::toTwips(label, metrics.horizontalAdvance(label->text()) + across),
        Twips::toTwips(label, metrics.height() + down));
}

void placeFitted(QLabel* label, int left, int top)
{
    const QSize size = fittingSizeTw(label);
    Twips::place(label, left, top, size.width(), size.height());
}

void setTextColour(QWidget* widget, QColor colour)
{
    QPalette pal = widget->palette();
    // Uses the widget's own foreground role, so the colour lands on whichever role its text is
    // drawn with.
    pal.setColor(widget->foregroundRole(), colour);
    widget->setPalette(pal);
}
} // namespace Controls
