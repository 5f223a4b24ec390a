/*
 * A line edit that runs each printable key through a caller-given mend rule and then edits with
 * the mended character. It refuses the key when the rule returns null, and turns Return or Enter
 * into a signal.
 */
#include "shell/frame/mended_line.h"

#include <QKeyEvent>

MendedLine::MendedLine(const QString& name, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(name);
}

int MendedLine::insertionPoint() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void MendedLine::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT enterPressed();
        return;
    }
    const QString typed = event->text();
    // Keys with no single printable character, or with Control or Alt held, skip the rule, so
    // shortcuts and editing keys behave as in a plain line edit.
    if (!m_mend || typed.size() != 1 || !typed[0].isPrint()
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar mended = m_mend(typed[0], insertionPoint());
    if (mended.isNull()) {
        event->accept();
        Q_EMIT refused();
        return;
    }
    if (mended == typed[0]) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The same key with the mended character, so the box edits as it would.
    const Qt::KeyboardModifiers shift
        = mended.isUpper() ? event->modifiers() | Qt::ShiftModifier : event->modifiers() & ~Qt::ShiftModifier;
    QKeyEvent again(event->type(), event->key(), shift, QString(mended), event->isAutoRepeat(), ushort(event->count()));
    QLineEdit::keyPressEvent(&again);
}
