#pragma once

#include "shell/dialogs/accuracy_frame.h"
#include "shell/dialogs/modal_window.h"

#include <array>
#include <optional>

class ColourButton;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class Timer;

// The options of "Haltet den Dieb!", "Zwengi" and "In der Schule": a time
// (or the monster's speed) on a scroll bar, and the accuracy level.
class Options4 : public ModalWindow {
    Q_OBJECT
public:
    explicit Options4(Program& program);

    // What the game's "Optionen" sets before the dialog is shown.
    void setUp(const OptionsSetup& setup);

    QGroupBox* Frame3; // the time or the speed
    QScrollBar* HScroll1;
    QLabel* Label3; // the scale under the scroll bar
    QGroupBox* Frame2; // the accuracy level
    std::array<QRadioButton*, 3> Level {}; // 1..2
    QLabel* Label1;
    QLabel* Label2;
    ColourButton* Command1; // OK
    ColourButton* Command2; // Cancel
    Timer* Timer1; // the start tick

    bool OptionsChanged = false;

private:
    void onTimer1();
    void onOK();

    std::optional<AccuracyFrame> m_accuracy;
};
