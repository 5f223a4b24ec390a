#pragma once

#include "shell/frame/mended_line.h"

// The answer box of "Zwengi": only letters, blanks and the characters beyond
// "z" go in, and a first small letter becomes a capital.
class AcheBox : public MendedLine {
    Q_OBJECT
public:
    explicit AcheBox(QWidget* parent);
};
