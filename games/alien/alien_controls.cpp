#include "games/alien/alien_controls.h"

#include "games/alien/alien_rules.h"

#include <QKeyEvent>

AcheBox::AcheBox(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(false);
}

void AcheBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (!text().isEmpty())
            Q_EMIT enterPressed();
        return;
    }
    const QString typed = event->text();
    // Keys that make no character (the caret keys, Delete) are the box's own.
    if (typed.size() != 1 || event->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int code = typed[0].unicode();
    const int kept = Alien::typedKey(code, text().isEmpty());
    if (kept == 0) {
        event->accept();
        return;
    }
    if (kept == code) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent capital(event->type(), event->key(), event->modifiers() | Qt::ShiftModifier, QString(QChar(kept)),
        event->isAutoRepeat(), ushort(event->count()));
    QLineEdit::keyPressEvent(&capital);
}
