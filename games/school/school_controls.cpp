#include "games/school/school_controls.h"

#include <QKeyEvent>
#include <QMouseEvent>

PressLabel::PressLabel(const QString& name, const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
}

void PressLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT pressed();
}

void PressLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    Q_EMIT released();
}

AnswerBox::AnswerBox(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(false);
}

void AnswerBox::take(School::Entry entry)
{
    m_entry = entry;
    setMaxLength(School::maxLength(entry));
}

void AnswerBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT enterPressed();
        return;
    }
    const QString typed = event->text();
    // Keys that make no character (Backspace, the arrows) work as usual.
    if (typed.size() != 1 || !typed[0].isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    const School::Key key = School::filterKey(m_entry, text(), typed[0]);
    if (!key.taken) {
        Q_EMIT refused();
        return;
    }
    insert(QString(key.character));
}
