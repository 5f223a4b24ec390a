#pragma once

#include "shell/frame/twips.h"

#include <QFont>
#include <QString>

class ColourButton;
class PictureBox;
class QLabel;
class QWidget;

// The controls that every game makes, placed in twips and named as scripts
// address them. Each starts hidden unless said otherwise.
namespace Controls {
// A graphical button of the designs (#00C0C0, Comic Sans MS 14.25) with its
// English tooltip.
ColourButton* button(
    QWidget* parent, const QString& name, const QString& caption, const QString& tip, const TwipsRect& place);
// A label with its text, font and alignment; plain text, no frame,
// transparent over the scene.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const TwipsRect& place, const QFont& font,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
// The same with the English as its tooltip.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QString& tip, const TwipsRect& place,
    const QFont& font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
// An invisible area of the scene that shows a tooltip and reports the mouse;
// shown at once.
PictureBox* hotSpot(QWidget* parent, const QString& name, const QString& tip, const TwipsRect& place);

// The size a label needs for its text, its frame included, in twips (a
// label that sizes itself to its caption).
QSize fittingSizeTw(const QLabel* label);
// Places a label at left, top, as large as its text.
void placeFitted(QLabel* label, int left, int top);
// The colour of a control's text.
void setTextColour(QWidget* widget, QColor colour);
} // namespace Controls
