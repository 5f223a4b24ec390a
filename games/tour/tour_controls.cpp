/*
 * Provides the "Deutschlandreise" answer box. Every printable key goes through Tour::filterKey
 * before it reaches the text, and Enter is sent to the game as enterPressed. take sets which entry
 * the box serves and its length. keyPressEvent then asks filterKey about each character and the
 * position where it would go.
 */
#include "games/tour/tour_controls.h"

#include <QKeyEvent>

TourAnswerBox::TourAnswerBox(const QString& name, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
}

void TourAnswerBox::take(Tour::Entry entry)
{
    m_entry = entry;
    setMaxLength(Tour::maxLength(entry));
}

void TourAnswerBox::keyPressEvent(QKeyEvent* event)
{
    // Both Return and keypad Enter count, and neither reaches QLineEdit.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT enterPressed();
        return;
    }
    const QString typed = event->text();
    // Keys that make no character (Backspace, the arrows) and shortcuts
    // work as usual.
    if (typed.size() != 1 || !typed[0].isPrint() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    // With a selection, the character replaces it from selectionStart, so a rule about the first
    // character sees position 0 when the whole text is selected.
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    const Tour::Key key = Tour::filterKey(m_entry, typed[0], at);
    if (key.outcome == Tour::Key::Refused) {
        Q_EMIT refused();
        return;
    }
    // The character that is inserted may differ from the one typed, for example a mended capital.
    if (key.outcome == Tour::Key::Taken)
        insert(QString(key.character));
}
