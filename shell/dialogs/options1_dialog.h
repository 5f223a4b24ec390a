#pragma once

#include "shell/dialogs/accuracy_frame.h"
#include "shell/dialogs/modal_window.h"

#include <array>
#include <optional>

class ColourButton;
class QGroupBox;
class QLabel;
class QRadioButton;
class Timer;

// The options of "In der Stadt", "Einkaufen" and "Meine Familie": a count
// (the town's fewest moves or the length of the shopping list) and the
// accuracy level.
class Options1 : public ModalWindow {
    Q_OBJECT
public:
    explicit Options1(Program& program);

    // What the game's "Optionen" sets before the dialog is shown.
    void setUp(const OptionsSetup& setup);

    QGroupBox* Frame1;
    std::array<QRadioButton*, 6> HowMany {}; // 2..5
    QGroupBox* Frame2;
    std::array<QRadioButton*, 3> Level {}; // 1..2
    QLabel* Label1;
    QLabel* Label2;
    ColourButton* Command1; // OK
    ColourButton* Command2; // Cancel
    Timer* Timer1; // the start tick

    int PendingCount = 0;
    int PendingLevel = 0;

private:
    void onTimer1();
    void onOK();

    std::optional<AccuracyFrame> m_accuracy;
};
