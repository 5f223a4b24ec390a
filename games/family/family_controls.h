#pragma once

#include "shell/frame/mended_line.h"

// The question box of "Meine Familie". Each typed character is mended before
// it reaches the box (only the first letter a capital, no blank at the
// start, which is refused); Enter is handed to the game.
class QuestionBox : public MendedLine {
    Q_OBJECT
public:
    QuestionBox(const QString& name, QWidget* parent);
};
