/*
 * Runs one game of the tour: each turn asks a sum, a right answer earns a die throw, and the bike
 * then moves square by square. A move that ends on a town asks for its name, and reaching Berlin
 * ends the round. The window keeps the turn state in its members: the current player, the
 * positions, the sum, the given answer, the die value, the step count and the town index. Chains
 * of timers carry the flow from one method to the next. SoundTimer1 speaks a sum in four ticks.
 * SoundTimer2 plays the reply to a right answer, a wrong sum, a town question or the arrival, then
 * brings up the die button or the result. The order of the build calls in the constructor decides
 * which widgets exist before later ones use them.
 */
#include "games/tour/tour_window.h"

#include "games/tour/tour_controls.h"
#include "games/tour/tour_scene.h"
#include "shell/dialogs/option_controls.h"
#include "shell/frame/animated_picture.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/picture_files.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/settings.h"
#include "shell/platform/timer.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

using namespace Tour;
using namespace Qt::StringLiterals;

TourWindow::TourWindow(Program& program)
    : GameWindow(program, frameDesign(9))
    , m_players(program.settings())
{
    // The map's painters only read the game's state and work their shapes
    // out once, on the first paint.
    Background->setPaintedInBands();
    // The builders run in this order, so widgets created later can refer to the map, players and
    // bubbles already built.
    buildMap();
    buildPlayers();
    buildBubbles();
    buildDie();
    buildAnswer();
    buildTownFrames();
    buildTimers();
}

void TourWindow::paintScene(QPainter& p, QSize size)
{
    TourScene::paintMap(p, size);
}

QWidget* TourWindow::answerBox() const
{
    return TextAnswer;
}

bool TourWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on a town chooses it and answers at once.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int town = 0; town < TownCount; ++town) {
            // Disabled choices are ignored. For the enabled one, the same steps as a single click
            // followed by OK run, and the event is consumed.
            if (watched == TownOption[size_t(town)] && TownOption[size_t(town)]->isEnabled()) {
                TownOption[size_t(town)]->setChecked(true);
                chooseTown(town);
                JudgeTown();
                return true;
            }
        }
    }
    // Any event that is not a double click on an enabled town passes to the frame.
    return GameWindow::eventFilter(watched, event);
}

// ---- The frame's hooks ----

void TourWindow::StartGame(int mode)
{
    GameWindow::StartGame(mode);
    m_mode = Mode(mode);
    // In this mode the towns' names are only shown on the map, with no race. NewTour is not
    // called.
    if (m_mode == Mode::SeeTheTowns) {
        for (QLabel* name : TownName) {
            name->show();
            name->raise();
        }
        Command2->setFocus();
        return;
    }
    NewTour();
}

void TourWindow::RestartRound()
{
    // Clearing first hides the old tokens and bubbles before a fresh tour sets them up again.
    clearRound();
    NewTour();
}

void TourWindow::hideBubbles()
{
    Bubble1->hide();
    Bubble2->hide();
}

void TourWindow::afterOptions()
{
    PaintTokens();
    showNames();
}

void TourWindow::StopGame()
{
    clearRound();
    for (QLabel* name : TownName)
        name->hide();
    for (PictureBox* spot : Spot)
        spot->hide();
    GameWindow::StopGame();
    Command1->setFocus();
}

void TourWindow::clearRound()
{
    m_namingTown = false;
    for (int player = 1; player <= 2; ++player) {
        // Players are indexed 1 and 2 here. Slot 0 of these arrays is never touched.
        ColourDisk[size_t(player)]->hide();
        Bike[size_t(player)]->hide();
    }
    for (QWidget* shown : std::initializer_list<QWidget*> { Label3, Label6, AnswerBox, Bubble1, Bubble2, ComContinue,
             ComDice, DiceRoll, DiceStop, DiceWord, TwoTokens, TownFrame1, TownFrame2, GermanChars })
        shown->hide();
    Bubble1->clear();
    Bubble2->clear();
    TextAnswer->setEnabled(false);
    TextAnswer->clear();
}

// ---- The race ----

void TourWindow::NewTour()
{
    for (PictureBox* spot : Spot)
        spot->show();
    PaintTokens();
    showNames();
    for (int player = 1; player <= 2; ++player) {
        ColourDisk[size_t(player)]->show();
        // Both players start on square 0, the start square.
        position(player) = 0;
    }
    Label3->show();
    Label6->show();
    const QPoint start = Squares[0].bike;
    // Both bikes and the shared-square picture stand together on the start square.
    for (PictureBox* token : { Bike[1], Bike[2], TwoTokens }) {
        Twips::move(token, start.x(), start.y());
        token->show();
        token->raise();
    }
    // Both players share square 0 at the start, so the two-token picture is shown.
    SharedSquare = true;
    // PassTurn advances CurrentPlayer before asking, so the first turn goes to nextPlayer of the
    // value held now.
    PassTurn();
}

void TourWindow::PaintTokens()
{
    // The two-token picture is painted from both players' colours.
    for (PictureBox* token : { Bike[1], Bike[2], TwoTokens, ColourDisk[1], ColourDisk[2] })
        token->repaintPicture();
}

void TourWindow::showNames()
{
    // Player names are indexed from 0, while CurrentPlayer counts from 1.
    Label3->setText(m_players.name(0));
    Label6->setText(m_players.name(1));
}

void TourWindow::PassTurn()
{
    stopReplies();
    ComContinue->hide();
    TownFrame2->hide();
    m_namingTown = false;
    CurrentPlayer = nextPlayer(CurrentPlayer);
    // The turn text says "beginnt" while atStart holds for both positions, and "spielt" after
    // that.
    Bubble1->say(turnSpeech(m_players.name(CurrentPlayer - 1), atStart(Position1, Position2)), [] {});
    MakeSum();
    openAnswerBox(entryFor(m_mode));
}

void TourWindow::MakeSum()
{
    m_sum = makeSum(m_program.random(), m_program.settings().ArithmeticMask, m_mode);
    // The bubble's replay speaks the sum again. The sum is also spoken once straight away.
    sayBelow(sumText(m_sum), [this] { speakSum(); });
    speakSum();
}

void TourWindow::sayBelow(const BubbleText& text, std::function<void()> replay)
{
    Twips::place(Label2, text.place.left(), text.place.top(), text.place.width(), text.place.height());
    Label2->setFont(comicFont(text.points));
    // Nothing on the card replays once the round is over.
    Bubble2->say(text.speech, [this, replay = std::move(replay)] {
        // Again becoming visible marks the end of the round. After that, clicking the bubble does
        // nothing.
        if (!Again->isVisible())
            replay();
    });
    Bubble2->raise();
}

void TourWindow::openAnswerBox(Entry entry)
{
    TextAnswer->take(entry);
    TextAnswer->clear();
    // The German characters are offered only when the answer is typed in words.
    GermanChars->setVisible(hardGame());
    if (hardGame())
        GermanChars->raise();
    TextAnswer->setEnabled(true);
    AnswerBox->show();
    AnswerBox->raise();
    TextAnswer->setFocus();
}

void TourWindow::onEnter()
{
    const QString text = TextAnswer->text();
    // An empty box, or in the easy game a box without a number, is refused.
    if (text.isEmpty() || (!m_namingTown && !hardGame() && !readEasyAnswer(text).isNumber)) {
        m_program.beep();
        return;
    }
    TextAnswer->setEnabled(false);
    GermanChars->hide();
    if (m_namingTown) {
        GivenAnswer = readTownName(text);
        JudgeTown();
        return;
    }
    // In the hard game a word that cannot be read comes back as -1, which JudgeSum treats as not
    // understood.
    GivenAnswer = hardGame() ? readNumberWord(text) : readEasyAnswer(text).value;
    JudgeSum();
}

void TourWindow::againAfterNotUnderstood()
{
    notUnderstood([this] {
        GermanChars->show();
        GermanChars->raise();
        TextAnswer->clear();
        TextAnswer->setEnabled(true);
        TextAnswer->setFocus();
    });
}

void TourWindow::JudgeSum()
{
    // What is left of the sum's speech would talk over the reply.
    stopSumSpeech();
    // A right sum hides the lower bubble and the answer box. The Right sequence then brings up the
    // die.
    if (GivenAnswer == m_sum.result()) {
        Bubble1->say(rightSumSpeech(), [] {});
        Bubble2->hide();
        AnswerBox->hide();
        startSequence(Sequence::Right);
        return;
    }
    if (hardGame() && GivenAnswer == -1) {
        againAfterNotUnderstood();
        return;
    }
    // Clicking the upper bubble replays the wrong-sum reply, and clicking the lower one replays
    // the sum. The reply also starts now.
    Bubble1->say(wrongSumSpeech(), [this] { startSequence(Sequence::WrongSum); });
    sayBelow(correctionText(m_sum, m_mode), [this] { speakSum(); });
    startSequence(Sequence::WrongSum);
}

void TourWindow::throwDie()
{
    ComDice->hide();
    Bubble1->hide();
    DiceStop->hide();
    DiceRoll->hide();
    Background->setFocus();
    // The thrown value picks the rolling picture and becomes the number of steps to move.
    DiceValue = Tour::throwDie(m_program.random());
    DiceRoll->setFrames(m_program.pictures().loadFrames(rollingDieFile(DiceValue)));
    DiceRoll->show();
    DiceRoll->raise();
    // A one-frame picture has nothing to animate, so no frame timer is started.
    if (DiceRoll->frameCount() > 1)
        TimerDice->start(DiceRoll->currentDelayMs());
    DiceFace = DiceValue;
    // Steps count from 1, so the first move tick places the bike one square on.
    StepCount = 1;
    TimerWait->start();
}

void TourWindow::onDieFrame()
{
    // Each frame arms the timer for its own delay. The chain stops on the last frame.
    if (DiceRoll->advance() && DiceRoll->currentFrame() + 1 < DiceRoll->frameCount())
        TimerDice->start(DiceRoll->currentDelayMs());
}

void TourWindow::onMoveTick()
{
    const int p = position(CurrentPlayer);
    // With DiceValue 3 from square 5, the ticks place squares 6, 7 and 8. The fourth tick finds
    // StepCount 4 and stops. The move also stops early once the next square would lie beyond
    // LastSquare.
    if (StepCount > DiceValue || p + StepCount > LastSquare) {
        TimerMoveBikes->stop();
        TimerDice->stop();
        DiceWord->hide();
        DiceRoll->hide();
        DiceStop->hide();
        // The position is updated only here, once the move has finished, so PlaceBike works from
        // the old positions.
        position(CurrentPlayer) += DiceValue;
        ++StepCount;
        endMove();
        return;
    }
    PlaceBike(p + StepCount);
    play(ClickSound);
    ++StepCount;
}

void TourWindow::PlaceBike(int square)
{
    PictureBox* bike = Bike[size_t(CurrentPlayer)];
    TwoTokens->hide();
    bike->hide();
    // TownIndex is worked out for each square passed, so only the square where the move stops
    // counts.
    SharedSquare = sharedSquare(square, Position1, Position2);
    TownIndex = townToName(square);
    const QPoint at = Squares[size_t(square)].bike;
    Twips::move(bike, at.x(), at.y());
    bike->show();
    bike->raise();
    if (SharedSquare) {
        Twips::move(TwoTokens, at.x(), at.y());
        TwoTokens->show();
        TwoTokens->raise();
    }
}

void TourWindow::endMove()
{
    // The end of the move is chosen from the town on the last square and the two positions.
    switch (endOfMove(TownIndex, Position1, Position2)) {
    case MoveEnd::NameTown:
        askTown();
        break;
    case MoveEnd::PassTurn:
        PassTurn();
        break;
    case MoveEnd::ReachBerlin:
        ReachBerlin();
        break;
    }
}

void TourWindow::askTown()
{
    Bubble1->clear();
    Bubble1->hide();
    m_namingTown = true;
    // -1 leaves no town chosen, so pressing OK too soon is impossible and a typed name can be
    // judged as not understood.
    GivenAnswer = -1;
    if (hardGame()) {
        TownFrame2->show();
        TownFrame2->raise();
        openAnswerBox(Entry::TownName);
    } else {
        // The choices start unselected, however the last question ended.
        for (OptionButton* option : TownOption) {
            // Auto-exclusive radio buttons cannot all be unchecked in Qt, so exclusivity is
            // switched off around the reset.
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
        TownOK->setEnabled(false);
        TownFrame1->show();
        TownFrame1->raise();
        Background->setFocus();
    }
    startSequence(Sequence::TownQuestion);
}

void TourWindow::chooseTown(int town)
{
    GivenAnswer = town;
    TownOK->setEnabled(true);
}

void TourWindow::JudgeTown()
{
    stopReplies();
    TownFrame1->hide();
    for (QLabel* name : TownName)
        name->hide();
    // A right town leads into the Right sequence, and from there to the next die throw for the
    // same player.
    if (GivenAnswer == TownIndex) {
        m_namingTown = false;
        TownFrame2->hide();
        AnswerBox->hide();
        Bubble1->say(rightTownSpeech(), [] {});
        Bubble1->raise();
        startSequence(Sequence::Right);
        return;
    }
    // In the hard game an unreadable name lets the player try again. The question stays open.
    if (hardGame() && GivenAnswer == -1) {
        againAfterNotUnderstood();
        return;
    }
    m_namingTown = false;
    TownFrame2->hide();
    AnswerBox->hide();
    // A wrong town names the right one and waits for Continue, which passes the turn.
    sayBelow(wrongTownText(TownIndex), [this] { SoundTimer3->start(); });
    SoundTimer3->start();
    ComContinue->show();
    ComContinue->raise();
    ComContinue->setFocus();
}

void TourWindow::onContinue()
{
    ComContinue->hide();
    PassTurn();
}

void TourWindow::ReachBerlin()
{
    AnswerBox->hide();
    // The lower bubble's replay repeats the arrival and restarts the end-of-round delay.
    sayBelow(berlinText(), [this] {
        play(BerlinRecording);
        endRound(AgainAfterBerlinMs);
    });
    startSequence(Sequence::Berlin);
}

// ---- The spoken sequences ----

void TourWindow::speakSum()
{
    // Stopping first keeps a replay from overlapping a chain that is already running.
    stopSumSpeech();
    SoundTimer1[1]->start(SumSpeechStartMs);
}

void TourWindow::stopSumSpeech()
{
    for (int tick = 1; tick <= 4; ++tick)
        SoundTimer1[size_t(tick)]->stop();
}

void TourWindow::stopReplies()
{
    for (Timer* timer : SoundTimer2)
        timer->stop();
    SoundTimer3->stop();
}

void TourWindow::onSoundTimer1(int tick)
{
    switch (tick) {
    case 1: {
        const QString file = openingNumberFile(m_sum.first);
        play(file);
        // The pause before the operator grows with the length of the number's recording.
        SoundTimer1[2]->start(pauseAfter(m_program.recordingSize(file), OperatorDesignMs));
        break;
    }
    case 2:
        play(operatorRecording(m_sum.kind));
        SoundTimer1[3]->start(operatorPauseMs(m_sum.kind));
        break;
    case 3: {
        const QString file = closingNumberFile(m_sum.second);
        play(file);
        SoundTimer1[4]->start(pauseAfter(m_program.recordingSize(file), WhatMakesDesignMs));
        break;
    }
    default:
        // Tick 4 ends the chain by starting no further timer.
        play(WhatMakesRecording);
        break;
    }
}

void TourWindow::startSequence(Sequence sequence)
{
    // Starting a new reply cancels any reply still pending, so only one sequence runs at a time.
    stopReplies();
    m_sequence = sequence;
    SoundTimer2[0]->start(ReplyDelayMs);
}

void TourWindow::onSoundTimer2(int element)
{
    if (element == 0) {
        switch (m_sequence) {
        case Sequence::Right:
            play(rightRecording());
            // After the praise, element 1 shows the still die and the die button.
            SoundTimer2[1]->start(RightToDieMs);
            break;
        case Sequence::WrongSum:
            play(wrongRecording());
            ComContinue->show();
            ComContinue->raise();
            ComContinue->setFocus();
            // For a wrong sum, Continue is offered straight away. Element 1 then only waits before
            // element 2.
            SoundTimer2[1]->start(WrongToResultMs);
            break;
        case Sequence::TownQuestion:
            play(TownQuestionRecording);
            // The town question plays once and starts no further element.
            break;
        case Sequence::Berlin:
            play(BerlinRecording);
            endRound(AgainAfterBerlinMs);
            break;
        }
        return;
    }
    if (element == 1) {
        if (m_sequence == Sequence::WrongSum) {
            SoundTimer2[2]->start(ResultDelayMs);
            return;
        }
        DiceStop->repaintPicture();
        DiceStop->show();
        DiceStop->raise();
        ComDice->show();
        ComDice->raise();
        ComDice->setFocus();
        return;
    }
    // Element 2 speaks only the result, as the close of the wrong-sum correction.
    play(closingNumberFile(m_sum.result()));
}
