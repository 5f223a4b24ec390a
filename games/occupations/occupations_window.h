#pragma once

#include "games/occupations/occupations_board.h"
#include "games/occupations/occupations_rules.h"
#include "games/occupations/occupations_scene.h"
#include "shell/frame/game_window.h"
#include "shell/frame/players.h"

#include <array>

class AnswerText;
class BoxNumberBox;
class MouseLabel;
class OptionButton;
class PictureBox;
class QLabel;
class SpeechBubble;
class TurnLabel;

// Game 10, "Welcher Beruf?": two players take turns to choose a box of the
// hexagonal board and name the occupation the question describes; a right
// answer colours the box, and the first chain across the board wins. The
// third mode lists every occupation with what its people do.
class AtWork : public GameWindow {
    Q_OBJECT
public:
    explicit AtWork(Program& program);

    PictureBox* BlockBox;
    std::array<MouseLabel*, Occupations::BoxCount> Clicker {};
    std::array<QLabel*, Occupations::BoxCount> NumberLabel {};
    TurnLabel* Label1;
    BoxNumberBox* Text1;
    ColourButton* Command4; // Weiter
    MouseLabel* QuestionBox;
    PictureBox* Picture1; // the five choices
    std::array<OptionButton*, Occupations::ChoiceCount> AnswerBox {};
    ColourButton* Command3; // OK
    PictureBox* InputBoxes; // the typed answer
    QLabel* InputLabel;
    AnswerText* InputText;
    SpeechBubble* Bubble1;
    QLabel* Label3;

    Timer* SoundTimer1;
    Timer* SoundTimer2;
    Timer* SoundTimer3;
    Timer* TimerWinBox;
    Timer* TimerContinue;
    Timer* TimerWinGame;

    void StopGame() override;

protected:
    void StartGame(int mode) override;
    void RestartRound() override;
    void onStartTick() override;
    void afterOptions() override;
    void showAgain() override;
    QWidget* answerBox() const override;
    void insertSpecialCharacter(const QString& character) override;
    void paintScene(QPainter& p, QSize size) override;
    bool onWindowKey(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window (occupations_layout.cpp).
    void buildBoard();
    void buildTurn();
    void buildChoices();
    void buildTypedAnswer();
    void buildReply();
    void buildTimers();

    // The game's operations.
    void showWordList();
    void NewMatch();
    void NextPlayer();
    void onBoxNumberEntered();
    void onBoxClicked(int box);
    void onBoxDoubleClicked(int box);
    void chooseBox(int box);
    void AskOccupation();
    void onChoiceClicked(int option);
    void onChoiceConfirmed();
    void onTypedAnswer();
    void afterAnswer(bool right, bool otherWord);
    void ClaimBox();
    void onWeiter();
    void ClearQuestion();
    void DrawBorders();

    // What the controls show.
    void showTurn();
    void showQuestion();
    void placeBoxNumber();
    void placeReply(int top);
    void showReply(bool right);
    void selectChoice(int option);
    void clearChoices();
    void repaintBoard();
    OccupationsScene::BoardLook boardLook() const;

    // The recordings, replayed on a click.
    enum class Saying { Question, Reply };
    void say(Saying what);
    void onSoundTimer1();
    void onSoundTimer2();
    void onSoundTimer3();
    void onLabel1Clicked();
    void onQuestionBoxClicked();
    void stopSpeechTimers();

    Occupations::Mode m_mode = Occupations::Mode::Easy;
    Players m_players;
    Saying m_saying = Saying::Question;
    bool m_label1Asks = false; // Label1 shows a question, not whose turn it is

    // The window's state, as the rules name it.
    Occupations::Board Board;
    int Player = 0; // 1 or 2, whose turn it is
    int BoxNumber = 0;
    int LastWinner = 0; // the player who won the last game, 0 for none
    Occupations::OccupationDraw OccupationUsed; // for the whole run
    std::array<int, Occupations::ChoiceCount> Choices {};
    int ChosenAnswer = 0;
    int AskedOccupation = 0;
    bool AlternativeWord = false;
    bool ChoiceOpen = false;
    bool m_lastRight = false;
    int m_playing = 0; // the box being played for, marked on the board
};
