/*
 * Runs a round of "Drei in einer Reihe" in the window. Each turn the player names a month square
 * and is asked a drawn statement. The player then answers true or false, newOwner decides who gets
 * the square, and the board is checked for a line. Control passes from NewBoard to NextTurn, then
 * onEnter, ChooseMonth, AskStatement, offerAnswer, answer, JudgeStatement and CheckWinner, and the
 * timers play the recordings between these steps. Owner holds the board and drives both the square
 * colours and the winner check, and m_entry decides whether the text box takes a month or an
 * answer.
 */
#include "games/threerow/threerow_window.h"

#include "games/threerow/threerow_scene.h"
#include "games/threerow/threerow_texts.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/mended_line.h"
#include "shell/frame/mouse_label.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/players.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QLabel>

using namespace ThreeRow;
using namespace Qt::StringLiterals;

namespace {
const QColor NobodyRim(70, 60, 110);
} // namespace

ThreeRowWindow::ThreeRowWindow(Program& program)
    : GameWindow(program, frameDesign(8))
{
    buildBoard();
    buildControls();
    buildTimers();
}

void ThreeRowWindow::paintScene(QPainter& p, QSize size)
{
    ThreeRowScene::paintBackground(p, size);
}

QWidget* ThreeRowWindow::answerBox() const
{
    return Text1;
}

QString ThreeRowWindow::playerName(int player) const
{
    // Players here are numbered from 1, while Players counts from 0.
    return Players(m_program.settings()).name(player - 1);
}

QColor ThreeRowWindow::playerColour(int player) const
{
    return Players(m_program.settings()).colour(player - 1);
}

QColor ThreeRowWindow::squareColour(int square) const
{
    const int owner = Owner[size_t(square)];
    // An owner of 0 marks a free square; any other value is taken as the owning player's number.
    return owner == 0 ? ThreeRowScene::FreeColour : playerColour(owner);
}

// ---- The frame's hooks ----

void ThreeRowWindow::StartGame(int mode)
{
    GameWindow::StartGame(mode);
    // Only mode 2 is the hard game; every other mode plays easy.
    m_mode = mode == 2 ? Mode::Hard : Mode::Easy;
    NewBoard();
}

void ThreeRowWindow::RestartRound()
{
    Bubble1->hide();
    clearBoard();
    NewBoard();
}

void ThreeRowWindow::StopGame()
{
    // Every control of a running round is hidden, and Text1 is also disabled so that onEnter and
    // pickMonth ignore it.
    for (QWidget* shown :
        std::initializer_list<QWidget*> { ComOK, Text1, Bubble1, Bubble2, ComTrue, ComFalse, ComContinue })
        shown->hide();
    Text1->setEnabled(false);
    clearBoard();
    GameWindow::StopGame();
    Command1->setFocus();
}

// ---- The game ----

void ThreeRowWindow::NewBoard()
{
    // Owner and Winner are reset before the squares are repainted, so each square paints in the
    // free colour.
    Owner.fill(0);
    Winner = 0;
    for (int i = 0; i < SquareCount; ++i) {
        paintSquare(i);
        // The easy game shows the Months labels, which pickMonth can copy into the box; the hard
        // game shows the Mnth labels instead.
        Months[size_t(i)]->setVisible(!hardGame());
        Mnth[size_t(i)]->setVisible(hardGame());
    }
    WinLine->hide();
    Bubble1->clear();
    Bubble1->show();
    ComOK->setEnabled(false);
    ComOK->show();
    NextTurn();
}

void ThreeRowWindow::NextTurn()
{
    Bubble2->hide();
    ComContinue->hide();
    Player = nextPlayer(Player);
    setLongLayout(true);
    setRim(playerColour(Player));
    Bubble1->say(turnSpeech(playerName(Player)));
    if (hardGame())
        GermanChars->show();
    // The turn text shows at once, and ChooseMonthRecording follows when SoundTimer3 fires.
    SoundTimer3->start();
    ComOK->setEnabled(false);
    openEntry(Entry::Month);
}

void ThreeRowWindow::onEnter()
{
    // An Enter on a hidden, disabled or empty box does nothing, so a second Enter after the box is
    // disabled below is ignored.
    if (!Text1->isVisible() || !Text1->isEnabled() || Text1->text().isEmpty())
        return;
    // The box and OK are disabled before any step, so nothing more can be entered while a notice
    // or recording runs.
    Text1->setEnabled(false);
    ComOK->setEnabled(false);
    GermanChars->hide();
    if (m_entry == Entry::Month) {
        ChooseMonth();
        return;
    }
    // This branch is reached only for the answer entry, which only the hard game opens.
    if (const std::optional<int> typed = parseAnswer(Text1->text())) {
        answer(*typed);
        return;
    }
    // Not an answer: nothing is judged, and the square stays free.
    notUnderstood([this] {
        Text1->clear();
        enableEntry();
    });
}

void ThreeRowWindow::ChooseMonth()
{
    // The typed month is matched to a square at the accuracy level set in the settings.
    ChosenSquare = chosenSquare(Text1->text(), m_program.settings().AccuracyLevel);
    switch (chooseMonth(ChosenSquare, Owner, m_mode)) {
    case MonthChoice::LostTurn: {
        const Speech notice = lostTurnSpeech();
        play(notice);
        // When the notice closes, the turn passes on without a statement and the square stays
        // free.
        m_program.showNotice(this, notice.german, notice.english, [this] { NextTurn(); });
        return;
    }
    case MonthChoice::Refused:
        // The typed text is kept so that the player can correct it.
        notUnderstood([this] { enableEntry(); });
        return;
    case MonthChoice::Taken: {
        const Speech notice = takenSpeech();
        play(notice);
        m_program.showNotice(this, notice.german, notice.english, [this] {
            GermanChars->show();
            Text1->clear();
            enableEntry();
        });
        return;
    }
    case MonthChoice::Free:
        // Only a free square leads to a statement.
        AskStatement(ChosenSquare);
        return;
    }
}

void ThreeRowWindow::AskStatement(int)
{
    // Focus leaves the box, so keys typed during the statement go nowhere.
    focusBoard();
    // StatementUsed avoids repeats across games and draws only from topics enabled in
    // QuestionMask.
    StatementNumber = StatementUsed.draw(m_program.random(), m_program.settings().QuestionMask);
    const Speech shown = statementSpeech(StatementNumber);
    // A caption of up to ShortCaptionLength characters uses the short label placement.
    setLongLayout(!isShortCaption(shown.german));
    // A replay goes through SoundTimer1, the same path as the first reading, so the pauses match.
    Bubble1->say(shown, [this] { SoundTimer1->start(); });
    StatementTrue = statementTrue(StatementNumber);
    // While m_judged is false, offerAnswer may still bring up the answer controls.
    m_judged = false;
    SoundTimer1->start();
}

void ThreeRowWindow::offerAnswer()
{
    // Heard again after the square was given: the statement only.
    if (m_judged || Bubble2->isVisible())
        return;
    // The hard game takes a typed answer, and the easy game shows the True and False buttons.
    if (hardGame()) {
        openEntry(Entry::Answer);
    } else {
        ComTrue->show();
        ComFalse->show();
    }
    play(AnswerPrompt);
}

void ThreeRowWindow::answer(int playerAnswer)
{
    ComTrue->hide();
    ComFalse->hide();
    PlayerAnswer = playerAnswer;
    JudgeStatement();
}

void ThreeRowWindow::JudgeStatement()
{
    const size_t square = size_t(ChosenSquare);
    // Both month labels are hidden so that the owner's colour shows on the whole square.
    Months[square]->hide();
    Mnth[square]->hide();
    focusBoard();
    m_reply = judge(PlayerAnswer, StatementTrue);
    Owner[square] = newOwner(m_reply, Player);
    // With m_judged set, a later replay of the statement brings back no answer controls.
    m_judged = true;
    paintSquare(ChosenSquare);
    Bubble2->say(replySpeech(m_reply));
    SoundTimer2->start();
    CheckWinner();
}

void ThreeRowWindow::CheckWinner()
{
    // Any nonzero result, a player or Nobody, ends the round through TimerWin; 0 goes on through
    // SoundTimer2a.
    Winner = ThreeRow::CheckWinner(Owner);
    if (Winner != 0)
        TimerWin->start();
    else
        SoundTimer2a->start();
}

void ThreeRowWindow::onContinue()
{
    ComContinue->hide();
    // Every timer of the old turn is stopped, so none of its recordings plays over the new turn.
    stopStatementTimers();
    SoundTimer2->stop();
    SoundTimer3->stop();
    NextTurn();
}

void ThreeRowWindow::showResult()
{
    // A replay of the statement clicked in the last two seconds ends here.
    stopStatementTimers();
    ComOK->hide();
    // A draw uses the short layout and the fixed NobodyRim instead of a player's colour.
    if (Winner == Nobody) {
        setLongLayout(false);
        setRim(NobodyRim);
        Bubble1->say(nobodySpeech());
    } else {
        setLongLayout(true);
        setRim(playerColour(Winner));
        Bubble1->say(winSpeech(playerName(Winner)));
        if (const std::optional<Line> line = winningLine(Owner)) {
            // m_line is set before the line picture is repainted and shown above the squares.
            m_line = *line;
            WinLine->repaintPicture();
            WinLine->show();
            WinLine->raise();
        }
    }
    Text1->hide();
    Bubble2->hide();
    // SoundTimer4 plays the result recording and ends the round.
    SoundTimer4->start();
}

// ---- The scene ----

void ThreeRowWindow::clearBoard()
{
    // Unlike NewBoard, clearBoard hides both label sets and leaves Winner and the bubbles alone.
    Owner.fill(0);
    for (int i = 0; i < SquareCount; ++i) {
        paintSquare(i);
        Months[size_t(i)]->hide();
        Mnth[size_t(i)]->hide();
    }
    WinLine->hide();
}

void ThreeRowWindow::paintSquare(int square)
{
    Box[size_t(square)]->repaintPicture();
}

void ThreeRowWindow::pickMonth(int square)
{
    // A click on a month fills the box only in the easy game, on a free square, and while the
    // month entry is open and enabled.
    if (hardGame() || Owner[size_t(square)] != 0 || m_entry != Entry::Month || !Text1->isVisible()
        || !Text1->isEnabled())
        return;
    Text1->setText(Months[size_t(square)]->text());
    // The cursor goes to the end of the copied name with no selection, so that Enter or further
    // typing acts on the whole name.
    Text1->end(false);
    Text1->setFocus();
}

void ThreeRowWindow::openEntry(Entry entry)
{
    m_entry = entry;
    // The box's length limit follows the entry, so the same box serves both months and answers.
    Text1->setMaxLength(maxLength(entry));
    Text1->clear();
    Text1->show();
    enableEntry();
}

void ThreeRowWindow::enableEntry()
{
    Text1->setEnabled(true);
    Text1->setFocus();
    updateOK();
}

void ThreeRowWindow::updateOK()
{
    // OK stays disabled while the box is empty or disabled, in step with the guard in onEnter.
    ComOK->setEnabled(Text1->isEnabled() && !Text1->text().isEmpty());
}

void ThreeRowWindow::setLongLayout(bool isLong)
{
    Twips::place(Label1, isLong ? ThreeRowScene::Label1LongPlace : ThreeRowScene::Label1ShortPlace);
}

void ThreeRowWindow::setRim(QColor colour)
{
    // The bubble is repainted only when the rim colour actually changes.
    if (colour == m_rim)
        return;
    m_rim = colour;
    Bubble1->repaintPicture();
}

void ThreeRowWindow::focusBoard()
{
    Background->setFocus();
}

void ThreeRowWindow::stopStatementTimers()
{
    SoundTimer1->stop();
    SoundTimer1a->stop();
    SoundTimer1b->stop();
}

// ---- Timers ----

void ThreeRowWindow::onSoundTimer1()
{
    // The timer that brings up "Weiter" keeps running through a replay.
    SoundTimer1a->stop();
    SoundTimer1b->stop();
    // The reply, turn and result sounds are cut off so that a replay of the statement never
    // overlaps them.
    SoundTimer2->stop();
    SoundTimer3->stop();
    SoundTimer4->stop();
    play(firstRecording(StatementNumber));
    // The rest of the statement follows after this statement's own pause1Ms, which is timed from
    // the start of the first recording.
    SoundTimer1a->start(statement(StatementNumber).pause1Ms);
}

void ThreeRowWindow::onSoundTimer1a()
{
    const Recording second = secondRecording(StatementNumber);
    // Where there is no second part, nothing plays but pause2Ms is still waited, so the answer
    // prompt keeps its timing.
    if (!second.file.isEmpty())
        play(second);
    SoundTimer1b->start(statement(StatementNumber).pause2Ms);
}

void ThreeRowWindow::onSoundTimer3()
{
    // Any statement, reply or result sound still pending is cancelled before the month prompt
    // plays.
    SoundTimer1->stop();
    SoundTimer2->stop();
    SoundTimer4->stop();
    play(ChooseMonthRecording);
}

void ThreeRowWindow::onSoundTimer4()
{
    const bool nobody = Winner == Nobody;
    play(nobody ? NobodyRecording : WinRecording);
    // The round ends after a pause that depends on whether it was a draw or a win.
    endRound(nobody ? PanelAfterDrawMs : PanelAfterWinMs);
}
