#pragma once

#include "shell/dialogs/accuracy_frame.h"
#include "shell/dialogs/modal_window.h"

#include <array>
#include <optional>

class ColourButton;
class ColourStrip;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class Timer;

// The player dialog of the three two-player games: both players' names and
// colours, and either the question topics, the kinds of sum or the accuracy
// level.
class Options2 : public ModalWindow {
    Q_OBJECT
public:
    explicit Options2(Program& program);

    // What the game's "Optionen" sets before the dialog is shown.
    void setUp(const OptionsSetup& setup);

    QGroupBox* Frame1; // Player 1
    QGroupBox* Frame2; // Player 2
    std::array<QLabel*, 2> NameLabel {};
    std::array<QLineEdit*, 2> TextBox {};
    std::array<QRadioButton*, 7> Option1 {}; // player 1's colours
    std::array<QRadioButton*, 7> Option2 {}; // player 2's colours
    std::array<ColourStrip*, 7> Label2 {}; // player 1's colour strips
    std::array<ColourStrip*, 7> Label3 {}; // player 2's colour strips
    QGroupBox* Frame3; // the accuracy level
    std::array<QRadioButton*, 3> Level {}; // 1..2
    QLabel* Label1;
    QLabel* Label4;
    QGroupBox* Frame4; // the topics or kinds of sum
    QCheckBox* Check1;
    QCheckBox* Check2;
    QCheckBox* Check3;
    QCheckBox* Check4;
    ColourButton* Command1; // OK
    ColourButton* Command2; // Cancel
    Timer* Timer1; // the start tick

    QString PendingName1;
    QString PendingName2;
    int PendingColour1 = 0;
    int PendingColour2 = 1;
    int PendingLevel = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTimer1();
    void onOK();
    void chooseColour1(int colour);
    void chooseColour2(int colour);
    void enableOK();
    std::array<bool, 4> ticked() const;
    void setTicked(const std::array<bool, 4>& ticked);

    std::optional<AccuracyFrame> m_accuracy;
};
