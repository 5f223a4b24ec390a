/*
 * `PressLabel` turns left-button presses and releases into its `pressed` and `released` signals
 * and leaves other buttons to `QLabel`. `AnswerBox` passes each typed key through
 * `School::filterKey` for the entry kind it holds, and `take` switches that kind together with the
 * length limit.
 */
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
    // Right and middle buttons keep the label's normal handling and emit nothing.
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
    : MendedLine(QString(), parent)
{
    setFrame(false);
    // A key the rules do not take is mapped to a null `QChar`; a taken key may come back changed,
    // for example 'J' becomes 'j' in the easy game.
    setMend([this](QChar typed, int) {
        const School::Key key = School::filterKey(m_entry, text(), typed);
        return key.taken ? key.character : QChar();
    });
}

void AnswerBox::take(School::Entry entry)
{
    m_entry = entry;
    // The limit follows the kind: 4, 10 or 12 characters.
    setMaxLength(School::maxLength(entry));
}
