#pragma once

#include "games/tour/tour_rules.h"
#include "games/tour/tour_texts.h"
#include "shell/frame/game_window.h"
#include "shell/frame/players.h"

#include <array>

class AnimatedPicture;
class OptionButton;
class PictureBox;
class QFrame;
class QLabel;
class SpeechBubble;
class TourAnswerBox;

// Game 9, "Deutschlandreise": two players race by bike from Hamburg to
// Berlin, throwing the die for right sums and naming the towns they land
// on; or look at the towns' names on the map.
class TourWindow : public GameWindow {
    Q_OBJECT
public:
    explicit TourWindow(Program& program);

    std::array<PictureBox*, Tour::TownCount> TownSpot {};
    std::array<PictureBox*, Tour::SpotCount> Spot {};
    std::array<QLabel*, Tour::TownCount> TownName {};
    std::array<PictureBox*, 3> Bike {}; // Bike(1) and Bike(2)
    PictureBox* TwoTokens;
    std::array<PictureBox*, 3> ColourDisk {}; // ColourDisk(1) and ColourDisk(2)
    QLabel* Label3; // player 1's name
    QLabel* Label6; // player 2's name
    SpeechBubble* Bubble1;
    SpeechBubble* Bubble2;
    QLabel* Label1;
    QLabel* Label2;
    QFrame* AnswerBox;
    TourAnswerBox* TextAnswer;
    AnimatedPicture* DiceRoll;
    PictureBox* DiceStop;
    QLabel* DiceWord;
    ColourButton* ComDice;
    ColourButton* ComContinue;
    PictureBox* TownFrame1;
    std::array<OptionButton*, Tour::TownCount> TownOption {};
    ColourButton* TownOK;
    PictureBox* TownFrame2;
    std::array<QLabel*, Tour::TownCount> TownList {};

    std::array<Timer*, 5> SoundTimer1 {}; // SoundTimer1(1) to SoundTimer1(4)
    std::vector<Timer*> SoundTimer2; // SoundTimer2(0) to SoundTimer2(2)
    Timer* SoundTimer3;
    Timer* TimerWait;
    Timer* TimerMoveBikes;
    Timer* TimerDice; // moves the rolling die on, frame by frame

    void StopGame() override;

protected:
    void StartGame(int mode) override;
    void RestartRound() override;
    void hideBubbles() override;
    void afterOptions() override;
    QWidget* answerBox() const override;
    void paintScene(QPainter& p, QSize size) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // tour_layout.cpp
    void buildMap();
    void buildPlayers();
    void buildBubbles();
    void buildAnswer();
    void buildDie();
    void buildTownFrames();
    void buildTimers();

    // The game's operations.
    void NewTour();
    void PassTurn();
    void MakeSum();
    void JudgeSum();
    void JudgeTown();
    void ReachBerlin();
    void PaintTokens();
    void PlaceBike(int square);
    void throwDie();
    void endMove();
    void askTown();
    void chooseTown(int town);
    void onEnter();
    void onContinue();
    void againAfterNotUnderstood();
    void clearRound();

    // The spoken sequences.
    enum class Sequence { Right, WrongSum, TownQuestion, Berlin };
    void startSequence(Sequence sequence);
    void speakSum();
    void onSoundTimer1(int tick);
    void onSoundTimer2(int element);
    void onMoveTick();
    void onDieFrame();
    void stopSumSpeech();
    void stopReplies();

    void sayBelow(const Tour::BubbleText& text, std::function<void()> replay);
    void openAnswerBox(Tour::Entry entry);
    void showNames();

    bool hardGame() const { return m_mode == Tour::Mode::Hard; }
    int& position(int player) { return player == 2 ? Position2 : Position1; }

    Tour::Mode m_mode = Tour::Mode::Easy;
    Players m_players;
    Sequence m_sequence = Sequence::Right;
    bool m_namingTown = false;

    // The window's state, as the rules name it.
    int CurrentPlayer = 0;
    int Position1 = 0;
    int Position2 = 0;
    Tour::Sum m_sum;
    int GivenAnswer = 0;
    int DiceValue = 1;
    int TownIndex = 0;
    int StepCount = 1;
    int DiceFace = Tour::FirstDieFace;
    bool SharedSquare = false;
};
