/*
 * Keyboard handling and painting for the game's own widgets. The box-number box keeps only digits.
 * The answer box passes each printable key through the rules' filterAnswerKey and inserts what
 * comes back, and it checks Enter with enterSends, turning it into enterPressed or refused. The
 * turn label draws its text as an outlined path.
 */
#include "games/occupations/occupations_controls.h"

#include "games/occupations/occupations_rules.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
bool isEnter(const QKeyEvent* event)
{
    // Both the main Return key and the keypad Enter count.
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// A key that writes a character, as opposed to one that moves or deletes.
bool writes(const QKeyEvent* event)
{
    const QString typed = event->text();
    // Exactly one printable character with neither Ctrl nor Alt held; shortcuts, arrows and
    // Backspace fail this and go to QLineEdit's own handling.
    return typed.size() == 1 && typed[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}
} // namespace

BoxNumberBox::BoxNumberBox(const QString& name, QWidget* parent)
    : MendedLine(name, parent)
{
    setMaxLength(2);
    setAlignment(Qt::AlignCenter);
    setMend([](QChar typed, int) { return typed.isDigit() ? typed : QChar(); });
}

AnswerText::AnswerText(const QString& name, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    setFrame(false);
}

void AnswerText::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(event)) {
        // Accepted so the window does not also act on the Enter.
        event->accept();
        if (Occupations::enterSends(text()))
            Q_EMIT enterPressed();
        else
            Q_EMIT refused();
        return;
    }
    if (!writes(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    // With a selection, the character replaces it, so the rules see the position where it will
    // land.
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    const Occupations::Key key = Occupations::filterAnswerKey(text(), at, event->text()[0]);
    switch (key.action) {
    case Occupations::KeyAction::Refuse:
        Q_EMIT refused();
        return;
    case Occupations::KeyAction::Drop:
        return;
    case Occupations::KeyAction::Take:
        break;
    }
    insert(QString(key.character));
}

TurnLabel::TurnLabel(const QString& name, QWidget* parent)
    : MouseLabel(name, parent)
{
    setTextFormat(Qt::PlainText);
}

void TurnLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    QPainterPath path;
    path.addText(QPointF(1.5, metrics.ascent() + 0.5), font(), text());
    // The rim grows with the font, at one sixteenth of its height, but is never thinner than 1.2
    // pixels: a 32-pixel font gets 2.
    const double rim = qMax(1.2, metrics.height() / 16.0);
    p.strokePath(path, QPen(QColor(0x10, 0x30, 0x38), rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Filling after stroking covers the inner half of the rim, so only a thin dark edge shows
    // outside the letters.
    p.fillPath(path, palette().color(foregroundRole()));
}
