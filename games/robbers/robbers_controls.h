#pragma once

#include "shell/frame/mended_line.h"

// The answer box of "Haltet den Dieb!": capitals A-Z become small letters as
// they are typed (the colour words are judged as written), and Enter is
// handed to the game rather than taken by the box.
class ColourAnswerBox : public MendedLine {
    Q_OBJECT
public:
    ColourAnswerBox(const QString& name, QWidget* parent);
};
