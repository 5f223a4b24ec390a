#pragma once

#include "shell/dialogs/accuracy_frame.h"
#include "shell/dialogs/modal_window.h"

#include <array>
#include <optional>

class ColourButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class Timer;

// The options of "Durch das Fenster": the prepositions asked about, the
// number of items to remember, the viewing time and the accuracy level.
class Options3 : public ModalWindow {
    Q_OBJECT
public:
    explicit Options3(Program& program);

    QGroupBox* Frame2; // the prepositions
    std::array<QCheckBox*, 7> Check1 {};
    QGroupBox* Frame1; // the number of items
    std::array<QRadioButton*, 6> HowMany {}; // 3..5
    QGroupBox* Frame3; // the viewing time
    QScrollBar* HScroll1;
    QLabel* Label3; // the scale under the scroll bar
    QGroupBox* Frame4; // the accuracy level
    std::array<QRadioButton*, 3> Level {}; // 1..2
    QLabel* Label1;
    QLabel* Label2;
    ColourButton* Command1; // OK
    ColourButton* Command2; // Cancel
    Timer* Timer1; // the start tick

    int PendingCount = 0;
    int PendingLevel = 0;
    bool OptionsChanged = false;

private:
    void onTimer1();
    void onOK();
    int tickedCount() const;

    std::optional<AccuracyFrame> m_accuracy;
};
