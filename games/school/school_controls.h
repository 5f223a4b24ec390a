#pragma once

#include "games/school/school_rules.h"

#include "shell/frame/mended_line.h"
#include <QLabel>

#include <QLineEdit>

// A label of the timetable that reports the mouse button going down and up
// on it: a subject shows only while the button is held.
class PressLabel : public QLabel {
    Q_OBJECT
public:
    PressLabel(const QString& name, const QString& text, QWidget* parent);

Q_SIGNALS:
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The answer box: it takes letters as the rules say (lower case, a capital
// first for a day, capitals at the start of a name's words), refuses other
// keys with a beep and hands Enter to the game.
class AnswerBox : public MendedLine {
    Q_OBJECT
public:
    explicit AnswerBox(QWidget* parent);

    School::Entry entry() const { return m_entry; }
    // What the box takes from now on, and how many characters.
    void take(School::Entry entry);

private:
    School::Entry m_entry = School::Entry::EasyAnswer;
};
