/*
 * Runs the occupations game's turns on top of the shell's GameWindow. StartGame either opens the
 * word list or starts a match. Each turn goes through NextPlayer, a box chosen by typed number or
 * double click, AskOccupation, and afterAnswer. After that, timers carry the game on to ClaimBox
 * or the next player. Board, OccupationDraw and the judge functions decide outcomes; this class
 * only shows and hides controls and keeps the turn's state in fields such as Player, BoxNumber,
 * AskedOccupation and m_playing. Speech runs on three chained timers, and the board is repainted
 * from boardLook whenever ownership or the box in play changes.
 */
#include "games/occupations/occupations_window.h"

#include "games/occupations/occupations_controls.h"
#include "games/occupations/occupations_texts.h"
#include "shell/dialogs/option_controls.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/controls.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/notes/vocab_window.h"
#include "shell/platform/settings.h"
#include "shell/platform/timer.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

using namespace Occupations;
using namespace Qt::StringLiterals;

namespace {
// Positions and sizes are in twips for Twips::place. The turn line and the question share Label1's
// place at (300, 6000), and the box-number field sits on the same line after it.
constexpr int Label1Left = 300;
constexpr int Label1Top = 6000;
constexpr int QuestionWidth = 10815;
constexpr int RimRoom = 60;
constexpr int BoxNumberGap = 180; // between the end of Label1 and the box number
constexpr TwipsRect BoxNumberSize { 0, 0, 495, 465 };
constexpr int AnswerLeft = 120;
constexpr int AnswerGap = 210; // between the lead and the typed answer
constexpr QSize AnswerSize { 2055, 375 };
// The typed answer's lead once the answer is sent: the designs' 10070188,
// a Windows value in blue-green-red order.
const QColor SentGrey(0xAC, 0xA8, 0x99);
} // namespace

AtWork::AtWork(Program& program)
    : GameWindow(program, frameDesign(10))
    , m_players(program.settings())
{
    // The controls are built in order, and key listening is set up only once they all exist.
    // m_players was already made from the program's settings.
    buildBoard();
    buildTurn();
    buildChoices();
    buildTypedAnswer();
    buildReply();
    buildTimers();
    listenToKeys();
}

void AtWork::paintScene(QPainter& p, QSize size)
{
    OccupationsScene::paintBackground(p, size);
}

QWidget* AtWork::answerBox() const
{
    return InputText;
}

void AtWork::insertSpecialCharacter(const QString& character)
{
    // The buttons type as the keys do: an "ä" at the start becomes "Ä".
    if (!InputText->isVisible() || !InputText->isEnabled())
        return;
    // With a selection, the character is judged where the selection starts, because insert
    // replaces the selected text.
    const int at = InputText->hasSelectedText() ? InputText->selectionStart() : InputText->cursorPosition();
    // filterAnswerKey sees the text and the position, so it may change the character; anything
    // other than Take drops it.
    const Key key = filterAnswerKey(InputText->text(), at, character[0]);
    if (key.action == KeyAction::Take)
        InputText->insert(QString(key.character));
    InputText->setFocus();
}

OccupationsScene::BoardLook AtWork::boardLook() const
{
    // Slot 0 of look.box stays invalid because boxes count from 1. A nonzero owner is a player
    // number, so owner 2 takes colour index 1.
    OccupationsScene::BoardLook look;
    look.first = m_players.colour(0);
    look.second = m_players.colour(1);
    for (int box = 1; box <= BoxCount; ++box) {
        const int owner = Board.owner(box);
        if (owner != 0)
            look.box[size_t(box)] = m_players.colour(owner - 1);
    }
    look.playing = m_playing;
    return look;
}

void AtWork::repaintBoard()
{
    BlockBox->repaintPicture();
}

// ---- The frame's hooks ----

void AtWork::onStartTick()
{
    // The Weiter-like controls and the turn line stay hidden until a game starts; the board is
    // still drawn with the current colours.
    Command2->hide();
    Text1->hide();
    Label1->hide();
    DrawBorders();
}

void AtWork::afterOptions()
{
    DrawBorders();
}

void AtWork::DrawBorders()
{
    // The sides, and any box already won, take the colours now set.
    repaintBoard();
}

void AtWork::StartGame(int mode)
{
    // The word-list mode returns before the base StartGame, so no match begins and the board is
    // left as it was.
    m_mode = Mode(mode);
    if (m_mode == Mode::SeeTheAnswers) {
        showWordList();
        return;
    }
    GameWindow::StartGame(mode);
    NewMatch();
}

void AtWork::RestartRound()
{
    NewMatch();
}

void AtWork::StopGame()
{
    // Every piece of match state is reset here as in NewMatch, but the game is left idle, with
    // Command1 ready to start again.
    GameWindow::StopGame();
    ClearQuestion();
    Board.reset();
    m_playing = 0;
    AskedOccupation = 0;
    for (QLabel* number : NumberLabel)
        number->show();
    DrawBorders();
    for (QWidget* shown : std::initializer_list<QWidget*> { Command4, Bubble1, Text1, Label1 })
        shown->hide();
    Command1->setEnabled(true);
    Command1->setFocus();
}

void AtWork::showAgain()
{
    InputBoxes->hide();
    GameWindow::showAgain();
}

void AtWork::showWordList()
{
    // The start buttons are hidden while the word list is open; the callback brings back the idle
    // buttons when it closes.
    for (QWidget* button : std::initializer_list<QWidget*> { Command8, Command1, Command5, Command7 })
        button->hide();
    Vocab& vocab = m_program.vocab();
    const Speech heading = wordListHeading();
    vocab.Label1->setText(heading.german);
    setTip(vocab.Label1, heading.english);
    // The list box keeps its lines with line feeds alone.
    vocab.Text1->setPlainText(wordList().replace(u"\r\n"_s, u"\n"_s));
    vocab.openOver(this, [this] {
        showIdleButtons();
        Command1->setFocus();
    });
}

// ---- The turns ----

void AtWork::NewMatch()
{
    showRunningButtons();
    Command4->hide();
    Bubble1->hide();
    ClearQuestion();
    Board.reset();
    m_playing = 0;
    AskedOccupation = 0;
    for (QLabel* number : NumberLabel)
        number->show();
    repaintBoard();
    // The loser of the last game begins; after none, the second player.
    Player = nextPlayer(firstPlayer(LastWinner));
    // LastWinner is cleared once it has chosen who begins, so only a ClaimBox in this match can
    // set it again.
    LastWinner = 0;
    // ClaimBox disables a won box's clicker, so every clicker is enabled again for the new board.
    for (MouseLabel* clicker : Clicker)
        clicker->setEnabled(true);
    NextPlayer();
}

void AtWork::NextPlayer()
{
    ClearQuestion();
    Player = nextPlayer(Player);
    // Player counts from 1, while m_players counts from 0.
    m_players.setCurrent(Player - 1);
    // The board is repainted only when a box was marked as in play.
    if (m_playing) {
        m_playing = 0;
        repaintBoard();
    }
    showTurn();
    play(ChooseNumberRecording);
    Text1->clear();
    // This comes after showTurn because the field's left edge depends on Label1's newly fitted
    // width.
    placeBoxNumber();
    Text1->show();
    Text1->setEnabled(true);
    Text1->setFocus();
}

void AtWork::showTurn()
{
    const Speech turn = turnSpeech(m_players.currentName());
    Controls::setTextColour(Label1, m_players.currentColour());
    Label1->setText(turn.german);
    setTip(Label1, turn.english);
    // A little room for the rim around the letters.
    const QSize fitted = Controls::fittingSizeTw(Label1);
    Twips::place(Label1, Label1Left, Label1Top, fitted.width() + RimRoom, fitted.height() + RimRoom);
    m_label1Asks = false;
    Label1->show();
}

void AtWork::placeBoxNumber()
{
    // For example, if Label1 is 3000 twips wide, Text1 starts at 300 + 3000 + 180 = 3480.
    Twips::place(Text1, Label1Left + Twips::placeOf(Label1).width() + BoxNumberGap, Label1Top, BoxNumberSize.width,
        BoxNumberSize.height);
}

void AtWork::onBoxNumberEntered()
{
    // An empty entry only beeps and keeps the focus. A number that is not a box, or a box already
    // taken, beeps and clears the field.
    if (Text1->text().isEmpty()) {
        m_program.beep();
        return;
    }
    const int box = boxNumber(Text1->text());
    if (box == 0 || !Board.isFree(box)) {
        m_program.beep();
        Text1->clear();
        Text1->setFocus();
        return;
    }
    chooseBox(box);
}

void AtWork::onBoxClicked(int box)
{
    if (!Text1->isVisible() || !Text1->isEnabled())
        return;
    // A single click only fills in the number; Enter or a double click is needed to play it.
    Text1->setText(QString::number(box));
    Text1->end(false);
    Text1->setFocus();
}

void AtWork::onBoxDoubleClicked(int box)
{
    // Only while a number is asked for: during a question, a reply, after
    // a win or between games a double click chooses nothing.
    if (!Text1->isVisible() || !Text1->isEnabled() || !Board.isFree(box))
        return;
    chooseBox(box);
}

void AtWork::chooseBox(int box)
{
    BoxNumber = box;
    Text1->setText(QString::number(box));
    // Disabling and hiding Text1 closes the click and double-click paths, which both check that
    // Text1 is visible and enabled.
    Text1->setEnabled(false);
    Text1->hide();
    m_playing = box;
    repaintBoard();
    AskOccupation();
}

// ---- The question ----

void AtWork::AskOccupation()
{
    // One draw gives the occupation and, in the easy game, the five choices; OccupationUsed
    // persists for the whole run.
    const OccupationDraw::Asked asked = OccupationUsed.ask(m_program.random(), m_mode);
    AskedOccupation = asked.occupation;
    if (m_mode == Mode::Easy) {
        Choices = asked.choices;
        for (int k = 0; k < ChoiceCount; ++k)
            AnswerBox[size_t(k)]->setText(optionCaption(k + 1, Choices[size_t(k)]));
        ChosenAnswer = 0;
        Picture1->show();
        Picture1->raise();
        // ChoiceOpen gates the clicks, keys and confirmation of the choices until the answer is
        // judged.
        ChoiceOpen = true;
        Background->setFocus();
    } else {
        InputText->clear();
        InputLabel->setText(answerLead(AskedOccupation));
        Controls::setTextColour(InputLabel, Qt::black);
        // The lead is fitted at (120, 120), and the typed answer starts AnswerGap after the lead's
        // width.
        Controls::placeFitted(InputLabel, AnswerLeft, AnswerLeft);
        Twips::place(InputText, Twips::placeOf(InputLabel).width() + AnswerGap, AnswerLeft, AnswerSize.width(),
            AnswerSize.height());
        InputBoxes->show();
        InputText->setEnabled(true);
        GermanChars->show();
        InputText->setFocus();
    }
    showQuestion();
    say(Saying::Question);
}

void AtWork::showQuestion()
{
    Label1->setText(question(AskedOccupation));
    setTip(Label1, QString());
    // The width is fixed at QuestionWidth while the label's current height is kept.
    Twips::place(Label1, Label1Left, Label1Top, QuestionWidth, Twips::placeOf(Label1).height());
    // With this flag set, a click on Label1 replays the question instead of the turn prompt.
    m_label1Asks = true;
}

void AtWork::onChoiceClicked(int option)
{
    if (!ChoiceOpen)
        return;
    selectChoice(option);
}

void AtWork::selectChoice(int option)
{
    ChosenAnswer = option;
    // Options count from 1, so option 3 checks AnswerBox[2]; choosing any option enables OK.
    AnswerBox[size_t(option - 1)]->setChecked(true);
    Command3->setEnabled(true);
}

void AtWork::onChoiceConfirmed()
{
    if (!ChoiceOpen || ChosenAnswer == 0)
        return;
    // ChoiceOpen is cleared before judging, so a second Enter or double click cannot judge the
    // same answer again.
    ChoiceOpen = false;
    Background->setFocus();
    afterAnswer(judgeChoice(Choices, ChosenAnswer, AskedOccupation), false);
}

void AtWork::onTypedAnswer()
{
    InputText->setEnabled(false);
    Background->setFocus();
    Controls::setTextColour(InputLabel, SentGrey);
    GermanChars->hide();
    const Judgement judgement = judgeTyped(InputText->text(), AskedOccupation, m_program.settings().AccuracyLevel);
    // The box then shows the judged form of the answer rather than the raw typing.
    InputText->setText(judgement.shown);
    afterAnswer(judgement.right, judgement.otherWord);
}

void AtWork::afterAnswer(bool right, bool otherWord)
{
    // Both results are stored before say, because the sound timers read them later to build the
    // reply.
    AlternativeWord = otherWord;
    m_lastRight = right;
    Picture1->hide();
    Label1->hide();
    showReply(right);
    say(Saying::Reply);
    if (right) {
        // On a right answer the box's number label goes before the timer that leads on to claiming
        // it.
        NumberLabel[size_t(BoxNumber - 1)]->hide();
        TimerWinBox->start();
    } else {
        TimerContinue->start();
    }
}

void AtWork::ClaimBox()
{
    // The won box's clicker is disabled so it cannot be clicked again in this match.
    Clicker[size_t(BoxNumber - 1)]->setEnabled(false);
    // The winner is kept as a player, not a name: two players may share one.
    const int winner = Board.claim(BoxNumber, Player);
    // A zero from claim means nobody has won yet, so LastWinner keeps its value.
    if (winner != 0)
        LastWinner = winner;
    m_playing = 0;
    repaintBoard();
    if (LastWinner != 0)
        TimerWinGame->start();
    else
        TimerContinue->start();
}

void AtWork::onWeiter()
{
    // All reply pieces are hidden before the next turn starts.
    Text1->hide();
    Label1->hide();
    Bubble1->hide();
    InputBoxes->hide();
    Command4->hide();
    NextPlayer();
}

void AtWork::ClearQuestion()
{
    // The choices, the typed answer and OK are all cleared, so the next question starts from a
    // blank state.
    clearChoices();
    Bubble1->hide();
    QuestionBox->clear();
    Picture1->hide();
    InputLabel->clear();
    InputText->clear();
    InputBoxes->hide();
    Command3->setEnabled(false);
    ChoiceOpen = false;
}

void AtWork::clearChoices()
{
    for (OptionButton* option : AnswerBox) {
        option->setText(QString());
        // Exclusive buttons cannot all be off; the group lets go for a moment.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    ChosenAnswer = 0;
}

// ---- Keys ----

bool AtWork::onWindowKey(QKeyEvent* event)
{
    // Only the easy game's choices listen at window level.
    if (!Picture1->isVisible())
        return false;
    // Enter, Return and Space are taken even when OK is disabled, so they never reach another
    // control.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        if (Command3->isEnabled())
            onChoiceConfirmed();
        return true;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || !typed[0].isPrint())
        return false;
    // A printable key is always taken. Only a digit from 1 to ChoiceCount selects, so "3" picks
    // option 3 and "9" does nothing.
    const int option = typed[0].digitValue();
    if (ChoiceOpen && option >= 1 && option <= ChoiceCount)
        selectChoice(option);
    return true;
}

bool AtWork::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // A double click on an open choice selects and confirms it in one step.
        for (int k = 0; k < ChoiceCount; ++k)
            if (watched == AnswerBox[size_t(k)] && ChoiceOpen) {
                onChoiceClicked(k + 1);
                onChoiceConfirmed();
                return true;
            }
    }
    return GameWindow::eventFilter(watched, event);
}

// ---- Speaking ----

void AtWork::say(Saying what)
{
    // Stopping the pending timers keeps the second half of earlier speech from following the new
    // one.
    stopSpeechTimers();
    m_saying = what;
    SoundTimer1->start();
}

void AtWork::stopSpeechTimers()
{
    SoundTimer1->stop();
    SoundTimer2->stop();
    SoundTimer3->stop();
}

void AtWork::onSoundTimer1()
{
    // The question plays its opening now and its rest after the occupation's gap.
    if (m_saying == Saying::Question) {
        const QuestionSounds sounds = questionSounds(AskedOccupation);
        play(sounds.opening);
        SoundTimer2->start(sounds.gapMs);
        return;
    }
    // For the reply, the opening plays only if it has a file, and SoundTimer3 then brings the
    // occupation.
    const ReplySounds sounds = replySounds(AskedOccupation, m_lastRight, AlternativeWord);
    if (!sounds.opening.file.isEmpty())
        play(sounds.opening);
    SoundTimer3->start();
}

void AtWork::onSoundTimer2()
{
    // The sounds are rebuilt from the current fields rather than stored, so the replay always
    // matches the question on show.
    play(questionSounds(AskedOccupation).rest);
}

void AtWork::onSoundTimer3()
{
    play(replySounds(AskedOccupation, m_lastRight, AlternativeWord).occupation);
}

void AtWork::onLabel1Clicked()
{
    if (!Label1->isVisible())
        return;
    // Label1 replays whichever text it shows, either the question or the turn prompt.
    if (m_label1Asks)
        say(Saying::Question);
    else
        play(ChooseNumberRecording);
}

void AtWork::onQuestionBoxClicked()
{
    // A question is replayed only while one is asked and no reply bubble is up.
    if (AskedOccupation != 0 && !Bubble1->isVisible())
        say(Saying::Question);
}
