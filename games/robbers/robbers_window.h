#pragma once

#include "games/robbers/robbers_panel.h"
#include "games/robbers/robbers_result.h"
#include "games/robbers/robbers_rules.h"
#include "games/robbers/robbers_scene.h"
#include "shell/frame/game_window.h"

#include <array>

class ColourAnswerBox;
class MouseLabel;
class PictureBox;
class QFrame;
class QLabel;
class RollerScreen;
class SpeechBubble;

// Game 3, "Haltet den Dieb!": two robbers are seen for a moment in the bank;
// at the police station the learner describes the colours of their clothes,
// and blank figures of them are coloured in as the answers come.
//
// The window's name is "Robbers", which is also the rules' namespace.
class RobbersWindow : public GameWindow {
    Q_OBJECT
public:
    explicit RobbersWindow(Program& program);

    // The figures: (0) in the bank, under the screen; (1) at the police
    // station, over it.
    std::array<PictureBox*, 2> Picture1 {}; // the man
    std::array<PictureBox*, 2> Picture2 {}; // the woman
    std::array<PictureBox*, 22> Clicker {};
    RollerScreen* Scrn;
    MouseLabel* Label3;
    ColourButton* Command4; // OK on the screen
    SpeechBubble* Bubble1;
    SpeechBubble* Bubble2;
    SpeechBubble* Bubble4;
    SpeechBubble* Bubble5;
    SpeechBubble* Bubble6;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    PictureBox* Picture3; // the colour panel
    QLabel* ChooseLabel;
    QLabel* ColourLabel; // the swatch
    std::array<MouseLabel*, Robbers::ColourWordCount> Label {};
    QFrame* DescBox;
    QLabel* DescText;
    ColourAnswerBox* Text1;
    QLabel* NounLabel;
    ColourButton* Command3; // OK after the result

    Timer* TimerLift;
    Timer* TimerDrop;
    Timer* TimerMoveSideways;
    Timer* TimerFill;
    Timer* TimerColour;
    Timer* SoundTimer1;
    Timer* SoundTimer2;
    Timer* SoundTimer3;
    Timer* SoundTimer4;
    Timer* SoundTimer5;
    Timer* SoundTimer6;
    Timer* SoundTimer7;
    Timer* SoundTimer8;

    void StopGame() override;

protected:
    void StartGame(int mode) override;
    void RestartRound() override;
    void onStartTick() override;
    QWidget* answerBox() const override;
    void paintScene(QPainter& p, QSize size) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFigures();
    void buildScreen();
    void buildBubbles();
    void buildColourPanel();
    void buildDescriptionRow();
    void buildTimers();

    // The game's operations.
    void StartRound();
    void AskGarment();
    void NextGarment();
    void ShowResult();
    void onPlaceOk();
    void onPoliceStationOk();
    void onEnter();
    void judged(const Robbers::Judgement& judgement);
    void refused(const QString& answer);

    // The screen, the figures and the places.
    void onLiftTick();
    void onDropTick();
    void onApartTick();
    void showPlaceLabel(const Speech& speech, int heightTw);
    void setPlace(RobbersScene::Place place);
    void paintPoliceGarment(int policeNumber, int code);
    RobbersScene::FigureColours figureColours(const std::array<int, Robbers::GarmentCount>& colours, bool man) const;

    // The description row and the colour panel.
    void setDescription(const QString& text);
    void setRowGrey(bool grey);
    void hideSwatch();
    void onWordHover(int index);
    void onWordDoubleClick(int index);
    void onSwatchDelay();

    // The spoken result, one cue after another.
    void runCue(int index);
    void replayResult();
    void stopResultTimers();
    void onResultOk();

    // Clicks on the scene.
    void onSceneClicked();
    void refocusAnswer();

    bool hardGame() const { return m_mode == 2; }

    int m_mode = 0;
    RobbersScene::Place m_place = RobbersScene::Place::Bank;
    Robbers::RobberColours RobberColour {};
    std::array<int, Robbers::GarmentCount> PoliceColour {}; // the police figures' garments 11..20
    int GarmentNumber = 10;
    int ColourScore = 0;
    int GrammarScore = 0;
    bool AtBank = true;
    QString SavedDescription;
    Robbers::Swatch m_swatch;
    Robbers::Result m_result;
    std::array<Timer*, 5> m_cueTimers {};
};
