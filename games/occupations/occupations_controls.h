#pragma once

#include "shell/frame/mended_line.h"
#include "shell/frame/mouse_label.h"

#include <QLineEdit>

// The box for a box number: only digits and Backspace are taken, any other
// character is dropped without a sound, and Enter is handed to the game.
class BoxNumberBox : public MendedLine {
    Q_OBJECT
public:
    BoxNumberBox(const QString& name, QWidget* parent);
};

// The typed answer: each character is mended or refused as the rules say
// before it reaches the box; Enter is handed to the game.
class AnswerText : public QLineEdit {
    Q_OBJECT
public:
    AnswerText(const QString& name, QWidget* parent);

Q_SIGNALS:
    void enterPressed();
    // A key the box would not take: the game sounds the beep.
    void refused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Whose turn it is, and then the question, in the player's colour. A thin
// dark rim keeps every player colour readable on the teal window, the
// yellow and the cyan as well as the blue.
class TurnLabel : public MouseLabel {
    Q_OBJECT
public:
    TurnLabel(const QString& name, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
