#pragma once

#include "games/town/town_commands.h"
#include "games/town/town_rules.h"
#include "games/town/town_walker.h"
#include "shell/frame/game_window.h"

#include <array>

class CommandBox;
class PictureBox;
class QFrame;
class QLabel;
class SpeechBubble;

// Game 1, "In der Stadt": the walker asks the way through the town and the
// learner guides him with clicked or typed directions, or walks him about.
class InTown : public GameWindow {
    Q_OBJECT
public:
    explicit InTown(Program& program);

    std::array<QLabel*, Town::JunctionCount> PlaceLabel {};
    std::array<PictureBox*, Town::JunctionCount> Invisible {}; // the hot spots
    std::array<PictureBox*, Town::Picture::Count> Man {};
    QWidget* ManAnchor; // Man(10): its place is the walker's
    SpeechBubble* Bubble1;
    SpeechBubble* Bubble2;
    QLabel* Speech1;
    QLabel* Speech2;
    QLabel* Speech3;
    CommandBox* Text1;
    QFrame* ClockFrame;
    QLabel* Clock;
    ColourButton* ComLeft;
    ColourButton* ComStraight;
    ColourButton* ComRight;

    Timer* TimerMoveMan1;
    Timer* TimerMoveMan2;
    Timer* TimerMoveMan3;
    Timer* SoundTimer1;
    Timer* SoundTimer2;
    Timer* SoundTimer3;
    Timer* SoundTimer5;
    Timer* SoundTimer6;
    Timer* Timer4;
    Timer* TimerClock;

    void StopGame() override;

protected:
    void StartGame(int mode) override;
    void RestartRound() override;
    void onStartTick() override;
    void hideBubbles() override;
    QWidget* answerBox() const override;
    void paintScene(QPainter& p, QSize size) override;

private:
    void buildScene();
    void buildControls();
    void buildTimers();

    // The game's operations.
    void StartRound();
    void NewDestination();
    void SetDestination(int destination);
    void UpdateMoves();
    void Move(Town::Turn turn);
    void Arrive();
    void ShowPlace();
    void Analyse();
    void ExecuteCommand();
    void ReachDestination();
    void ShowResult();

    // Carrying out what the rules decided for a typed step.
    void perform(const Town::Action& action);
    void onEnter();
    void openCommandBox(bool empty);

    // The scene.
    void showPicture(int picture);
    void hideWalker();
    void hidePlaceLabels();
    void showMoveButtons(bool shown);
    void showQuestion();

    // Timer ticks.
    void onNorthSouthTick();
    void onEastWestStep();
    void onEastWestStand();
    void onSoundTimer1();
    void onSoundTimer2();
    void onSoundTimer3();
    void onSoundTimer5();
    void onSoundTimer6();
    void onClockTick();
    // A click on a bubble says it again: the sound timers stop and this one starts.
    void replayWith(Timer* soundTimer, bool keepResult);
    void stopSoundTimers(bool keepResult);

    bool walkMode() const { return m_mode == 3; }
    bool hardGame() const { return m_mode == 2; }

    int m_mode = 0;
    Town::Walker m_walker;
    int m_shownPicture = -1;

    // The window's state, as the rules name it.
    Town::Direction Facing = Town::North;
    int CurrentJunction = 13;
    int StartJunction = 13;
    int Destination = 0;
    QString DestinationPhrase;
    int ArrivalFigure = Town::Picture::Front;
    Town::Destinations DestinationUsed;
    int MoveCount = 0;
    Town::Route m_route;
    Town::RoundClock m_clock;
    int TimeTaken = 0;
    int BestTime = Town::NoBestTime;
    QString BestName;
    QString FinalSpeech;
    Speech ResultText;
    bool m_newBest = false;
    bool m_fewestMoves = false;
    bool m_resultShown = false;
};
