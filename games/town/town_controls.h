#pragma once

#include <QLineEdit>

// The command box of "In der Stadt", which mends what is typed.

// The command box of the hard game, which also takes the best time's name.
// It mends capitals, "Sie" and "Straße" as the learner types, and hands
// Enter to the game instead of taking it.
class CommandBox : public QLineEdit {
    Q_OBJECT
public:
    explicit CommandBox(QWidget* parent);

    bool takingName() const { return m_takingName; }
    void setTakingName(bool on) { m_takingName = on; }

Q_SIGNALS:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_takingName = false;
};
