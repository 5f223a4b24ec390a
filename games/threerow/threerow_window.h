#pragma once

#include "games/threerow/threerow_rules.h"
#include "games/threerow/threerow_statements.h"
#include "shell/frame/game_window.h"
#include "shell/sound/speech.h"

#include <array>

class MendedLine;
class MouseLabel;
class PictureBox;
class QLabel;
class SpeechBubble;

// Game 8, "Drei in einer Reihe": two players take turns to win the month
// squares of a calendar by judging German statements true or false; three in
// a row wins.
class ThreeRowWindow : public GameWindow {
    Q_OBJECT
public:
    explicit ThreeRowWindow(Program& program);

    std::array<PictureBox*, ThreeRow::SquareCount> Box {};
    std::array<MouseLabel*, ThreeRow::SquareCount> Months {};
    std::array<MouseLabel*, ThreeRow::SquareCount> Mnth {};
    PictureBox* WinLine;
    SpeechBubble* Bubble1;
    SpeechBubble* Bubble2;
    QLabel* Label1;
    QLabel* Label2;
    MendedLine* Text1;
    ColourButton* ComOK;
    ColourButton* ComTrue;
    ColourButton* ComFalse;
    ColourButton* ComContinue;

    Timer* SoundTimer1;
    Timer* SoundTimer1a;
    Timer* SoundTimer1b;
    Timer* SoundTimer2;
    Timer* SoundTimer2a;
    Timer* SoundTimer3;
    Timer* SoundTimer4;
    Timer* TimerWin;

    // The colour a square is painted in: free, or its owner's.
    QColor squareColour(int square) const;

    void StopGame() override;

protected:
    void StartGame(int mode) override;
    void RestartRound() override;
    QWidget* answerBox() const override;
    void paintScene(QPainter& p, QSize size) override;

private:
    // Building the window (threerow_layout.cpp).
    void buildBoard();
    void buildControls();
    void buildTimers();

    // The game's operations.
    void NewBoard();
    void NextTurn();
    void onEnter();
    void ChooseMonth();
    void AskStatement(int square);
    void offerAnswer();
    void answer(int playerAnswer);
    void JudgeStatement();
    void CheckWinner();
    void onContinue();
    void showResult();

    // The scene.
    void clearBoard();
    void paintSquare(int square);
    void pickMonth(int square);
    void openEntry(ThreeRow::Entry entry);
    void enableEntry();
    void updateOK();
    void setLongLayout(bool isLong);
    void setRim(QColor colour);
    void focusBoard();
    void stopStatementTimers();

    // Timer ticks.
    void onSoundTimer1();
    void onSoundTimer1a();
    void onSoundTimer3();
    void onSoundTimer4();

    ThreeRow::Mode mode() const { return m_mode; }
    bool hardGame() const { return m_mode == ThreeRow::Mode::Hard; }
    QString playerName(int player) const;
    QColor playerColour(int player) const;

    ThreeRow::Mode m_mode = ThreeRow::Mode::Easy;
    ThreeRow::Entry m_entry = ThreeRow::Entry::Month;
    ThreeRow::Reply m_reply = ThreeRow::Reply::YesTrue;
    ThreeRow::Line m_line {};
    bool m_judged = false; // the statement's square has been given
    QColor m_rim = Qt::darkGray; // the question bubble's rim: whose turn it is, or who won

    // The window's state, as the rules name it.
    ThreeRow::Board Owner {};
    int Player = 0;
    int ChosenSquare = -1;
    int StatementNumber = 0;
    int StatementTrue = 0;
    int PlayerAnswer = 0;
    int Winner = 0;
    ThreeRow::StatementDraw StatementUsed;
};
