#include "games/family/family_controls.h"

#include "games/family/family_question.h"

#include <QKeyEvent>

QuestionBox::QuestionBox(const QString& name, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(name);
}

int QuestionBox::insertionPoint() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void QuestionBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT enterPressed();
        return;
    }
    const QString typed = event->text();
    // Only keys that make a character are mended; moving the caret, deleting
    // and shortcuts pass as they are.
    if (typed.size() != 1 || !typed[0].isPrint() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const Family::TypedKey key = Family::adjustTypedKey(typed[0], insertionPoint());
    if (key.beep) {
        Q_EMIT refused();
        return;
    }
    if (key.character == typed[0]) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The same key with the mended character, so the box edits as it would.
    const Qt::KeyboardModifiers shift
        = key.character.isUpper() ? event->modifiers() | Qt::ShiftModifier : event->modifiers() & ~Qt::ShiftModifier;
    QKeyEvent mended(
        event->type(), event->key(), shift, QString(key.character), event->isAutoRepeat(), ushort(event->count()));
    QLineEdit::keyPressEvent(&mended);
}
