#pragma once

#include "shell/dialogs/modal_window.h"

#include <array>

class ColourButton;
class QRadioButton;
class Timer;

// The mode selector: easy game, hard game or the game's third option. The
// choice is left in the setting GameMode (0 when cancelled).
class GameSelecter : public ModalWindow {
    Q_OBJECT
public:
    explicit GameSelecter(Program& program);

    std::array<QRadioButton*, 4> Option1 {}; // 1..3 used
    ColourButton* OKButton;
    ColourButton* CancelButton;
    Timer* Timer1;
    int SelectedMode = 0;

private:
    void onTimer1();
    void onOption(int mode);
    void onOK();
    void onCancel();
};
