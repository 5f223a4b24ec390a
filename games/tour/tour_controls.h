#pragma once

#include "games/tour/tour_rules.h"

#include <QLineEdit>

// The answer box `TextAnswer`: each typed character is mended or refused
// as the rules say before it reaches the box (small letters, digits in the
// easy game, a capital at the start of a town's name); Enter is handed to
// the game instead of being taken.
class TourAnswerBox : public QLineEdit {
    Q_OBJECT
public:
    TourAnswerBox(const QString& name, QWidget* parent);

    Tour::Entry entry() const { return m_entry; }
    // What the box takes from now on, and how many characters.
    void take(Tour::Entry entry);

Q_SIGNALS:
    void enterPressed();
    // A key the box would not take: the game sounds the beep.
    void refused();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Tour::Entry m_entry = Tour::Entry::EasySum;
};
