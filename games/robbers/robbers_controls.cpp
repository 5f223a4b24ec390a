#include "games/robbers/robbers_controls.h"

#include "games/robbers/robbers_rules.h"

#include <QKeyEvent>

ColourAnswerBox::ColourAnswerBox(const QString& name, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    setFrame(false);
    // Borderless, so a pale ground shows where the answer goes.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, QColor(255, 250, 205));
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
}

void ColourAnswerBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT enterPressed();
        return;
    }
    const QString typed = event->text();
    const QString lowered = Robbers::lowerTyped(typed);
    if (typed.size() == 1 && lowered != typed) {
        QKeyEvent small(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, lowered,
            event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&small);
        return;
    }
    QLineEdit::keyPressEvent(event);
}
