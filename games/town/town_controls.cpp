/*
 * Before each character key, the command box asks Town::beforeKey for mended text and puts it in.
 * It then hands on the key itself, a capital in its place, or Enter as a signal.
 */
#include "games/town/town_controls.h"

#include "games/town/town_commands.h"

#include <QKeyEvent>

CommandBox::CommandBox(QWidget* parent)
    : QLineEdit(parent)
{
}

void CommandBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Keys that make a character (and Enter and Backspace) pass the rules;
    // moving the caret or deleting forwards does not.
    if (typed.size() != 1 || event->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The mended text is set first, so the key lands after it at the new caret.
    const Town::KeyEdit edit = Town::beforeKey(text(), cursorPosition(), typed[0], m_takingName);
    if (edit.text != text()) {
        setText(edit.text);
        setCursorPosition(edit.cursor);
    }
    // Enter is not passed to QLineEdit; the game acts on the signal instead.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT enterPressed();
        return;
    }
    // A capitalised key goes on as a new event, with Shift added and the capital as its text.
    if (edit.key != typed[0]) {
        QKeyEvent upper(event->type(), event->key(), event->modifiers() | Qt::ShiftModifier, QString(edit.key),
            event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&upper);
        return;
    }
    QLineEdit::keyPressEvent(event);
}
