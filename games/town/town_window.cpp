/*
 * Runs the town game window. It builds the hot spots, place labels, walker pictures, bubbles,
 * clock, command box and turn buttons, then drives rounds through chained timers. A move disables
 * the buttons and starts the walk timers, which advance the Walker and repaint him until Arrive.
 * Arrive then shows the place, reaches the goal, asks again or runs the next queued command.
 * Reaching the goal leads through Timer4 to ShowResult and SoundTimer3, which ends the round or
 * asks for a best-time name. CurrentJunction, Facing, Destination and m_route are shared by all
 * these steps.
 */
#include "games/town/town_window.h"

#include "games/town/town_controls.h"
#include "games/town/town_scene.h"
#include "shell/dialogs/system_message.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/controls.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/clock.h"
#include "shell/platform/timer.h"

#include <QFrame>
#include <QLabel>

using namespace Town;
using namespace Qt::StringLiterals;

namespace {
// Where each place's name appears once the walker has reached it.
constexpr std::array<TwipsRect, JunctionCount> PlaceLabelPlaces { {
    { 60, 240, 1695, 315 },
    { 3480, 60, 1335, 315 },
    { 6000, 960, 1575, 315 },
    { 8160, 60, 975, 315 },
    { 10500, 840, 975, 315 },
    { 0, 1680, 1575, 555 },
    { 1320, 1680, 1395, 315 },
    { 6000, 1920, 1095, 315 },
    { 6000, 1440, 1815, 315 },
    { 10500, 1800, 1095, 315 },
    { 1440, 3120, 1215, 315 },
    { 2760, 3120, 1215, 315 },
    { 5040, 3120, 1215, 555 },
    { 8280, 4560, 1215, 315 },
    { 10440, 4080, 1215, 315 },
    { 30, 5160, 1275, 315 },
    { 1440, 4800, 1695, 315 },
    { 4080, 4560, 1305, 555 },
} };

// The hot spot over each place's building.
constexpr std::array<TwipsRect, JunctionCount> HotSpotPlaces { {
    { 0, 0, 735, 1095 },
    { 2880, 0, 975, 555 },
    { 6000, 1200, 735, 975 },
    { 7470, 0, 855, 615 },
    { 10560, 240, 735, 735 },
    { 0, 2040, 735, 1095 },
    { 2400, 1680, 735, 615 },
    { 6000, 2220, 735, 1215 },
    { 6840, 1320, 735, 2535 },
    { 10560, 1920, 735, 975 },
    { 1440, 3240, 615, 735 },
    { 2760, 3360, 1095, 615 },
    { 5040, 3720, 1215, 975 },
    { 8280, 4560, 1455, 975 },
    { 10560, 4200, 855, 1215 },
    { 0, 5520, 735, 615 },
    { 2400, 5160, 615, 375 },
    { 4560, 5040, 735, 495 },
} };

// Indexed by picture number; every picture shares one height, and ManAnchor takes the 195-twip
// width.
constexpr std::array<int, Picture::Count> PictureWidths { 225, 225, 225, 225, 225, 225, 195, 300, 195, 195 };
constexpr int PictureHeight = 480;

} // namespace

InTown::InTown(Program& program)
    : GameWindow(program, frameDesign(1))
{
    // The town's painters only read the game's state and keep their parts
    // where two threads may. The town lies in the window's upper part, its
    // signs at the top: the work splits evenly about 34 % of the way down.
    Background->setPaintedInBands(0.34);
    buildScene();
    buildControls();
    buildTimers();
}

void InTown::buildScene()
{
    // Junctions are numbered from 1, so each array slot and object name uses n - 1; the place
    // label is padded with a space on each side.
    for (int n = 1; n <= JunctionCount; ++n) {
        Invisible[size_t(n - 1)] = Controls::hotSpot(
            Background, u"Invisible(%1)"_s.arg(n - 1), u" "_s + place(n).label + u" "_s, HotSpotPlaces[size_t(n - 1)]);
    }
    for (int n = 1; n <= JunctionCount; ++n) {
        QLabel* label = Controls::label(Background, u"PlaceLabel(%1)"_s.arg(n - 1), place(n).label,
            PlaceLabelPlaces[size_t(n - 1)], designFont(u"Arial"_s, 9.75), Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        // Without auto-fill, the palette's white Window colour would not be painted behind the
        // boxed label.
        label->setAutoFillBackground(true);
        QPalette white = label->palette();
        white.setColor(QPalette::Window, Qt::white);
        white.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(white);
        PlaceLabel[size_t(n - 1)] = label;
    }
    for (int i = 0; i < Picture::Count; ++i) {
        // Each box captures its own index i, so it always paints the same walker picture, scaled
        // to its current size.
        auto* picture = new PictureBox(u"Man(%1)"_s.arg(i), Background,
            [i](QPainter& p, QSizeF size) { TownScene::paintWalker(p, i, QRectF(QPointF(0, 0), size)); });
        // The pictures lie above the hot spots made earlier; passing mouse events through keeps
        // the buildings clickable under the walker.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Every picture starts at (945, 660) and hidden; showPicture moves the one shown to the
        // walker's anchor.
        Twips::place(picture, 945, 660, PictureWidths[size_t(i)], PictureHeight);
        picture->hide();
        Man[size_t(i)] = picture;
    }
    // An invisible, click-through widget that showPicture moves along with the walker's anchor.
    ManAnchor = new QWidget(Background);
    ManAnchor->setObjectName(u"Man(10)"_s);
    ManAnchor->setAttribute(Qt::WA_TransparentForMouseEvents);
    Twips::place(ManAnchor, 945, 660, 195, PictureHeight);
    ManAnchor->hide();
}

void InTown::buildControls()
{
    const auto bubblePainter = [](bool tailLeft) {
        return
            [tailLeft](QPainter& p, QSizeF size) { TownScene::paintBubble(p, QRectF(QPointF(0, 0), size), tailLeft); };
    };
    Bubble1
        = addBubble(u"Bubble1"_s, u"Speech2"_s, { 30, 6240, 3975, 1335 }, { 420, 255, 3015, 735 }, bubblePainter(true));
    // Bubble1's own text label is Speech2; Speech1 overlays the same rectangle, and showQuestion
    // hides it.
    Speech2 = Bubble1->textLabel();
    Speech2->setFont(comicFont(12));
    Speech1
        = Controls::label(Bubble1, u"Speech1"_s, QString(), { 420, 255, 3015, 735 }, comicFont(12), Qt::AlignCenter);
    Bubble2 = addBubble(
        u"Bubble2"_s, u"Speech3"_s, { 7410, 6240, 3975, 1335 }, { 420, 240, 3015, 735 }, bubblePainter(false));
    Speech3 = Bubble2->textLabel();
    Speech3->setFont(comicFont(12));

    ClockFrame = new QFrame(Background);
    ClockFrame->setObjectName(u"ClockFrame"_s);
    ClockFrame->setAutoFillBackground(true);
    QPalette black = ClockFrame->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    ClockFrame->setPalette(black);
    // The clock stays hidden until a hard game starts its timing in NewDestination.
    Twips::place(ClockFrame, 5085, 6420, 1215, 465);
    Clock = new QLabel(u"00:00"_s, ClockFrame);
    Clock->setObjectName(u"Clock"_s);
    Clock->setAlignment(Qt::AlignCenter);
    Clock->setFont(comicFont(14.25));
    Clock->setPalette(black);
    Twips::place(Clock, 210, 15, 810, 435);
    ClockFrame->hide();

    Text1 = new CommandBox(Background);
    Text1->setObjectName(u"Text1"_s);
    Text1->setFont(comicFont(12.75));
    Twips::place(Text1, 3900, 6960, 3585, 480);
    Text1->hide();
    connect(Text1, &CommandBox::enterPressed, this, &InTown::onEnter);

    ComLeft = Controls::button(
        Background, u"ComLeft"_s, u"Gehen Sie nach links"_s, u" Turn left "_s, { 1800, 7800, 3135, 555 });
    ComStraight = Controls::button(
        Background, u"ComStraight"_s, u"Gehen Sie geradeaus"_s, u" Go straight on "_s, { 5040, 7800, 3015, 555 });
    ComRight = Controls::button(
        Background, u"ComRight"_s, u"Gehen Sie nach rechts"_s, u" Turn right "_s, { 8160, 7800, 3135, 555 });
    connect(ComLeft, &QPushButton::clicked, this, [this] { Move(Turn::Left); });
    connect(ComStraight, &QPushButton::clicked, this, [this] { Move(Turn::Straight); });
    connect(ComRight, &QPushButton::clicked, this, [this] { Move(Turn::Right); });
}

void InTown::buildTimers()
{
    // Wraps a member function in a single-shot timer, so each tick handler decides itself whether
    // to start another.
    const auto once = [this](const QString& name, int ms, void (InTown::*tick)()) {
        return addTimer(name, ms, Tick::Once, [this, tick] { (this->*tick)(); });
    };
    // Walking north or south is one repeating step; east or west alternates
    // a step and a stand.
    TimerMoveMan1 = addTimer(u"TimerMoveMan1"_s, 350, Tick::Repeating, [this] { onNorthSouthTick(); });
    TimerMoveMan2 = once(u"TimerMoveMan2"_s, 120, &InTown::onEastWestStep);
    TimerMoveMan3 = once(u"TimerMoveMan3"_s, 230, &InTown::onEastWestStand);
    // The sound timers chain: SoundTimer1 leads to SoundTimer5 for the question, SoundTimer2 to
    // SoundTimer6 for the thanks, and SoundTimer3 to the verdict.
    SoundTimer1 = once(u"SoundTimer1"_s, 20, &InTown::onSoundTimer1);
    SoundTimer2 = once(u"SoundTimer2"_s, 20, &InTown::onSoundTimer2);
    SoundTimer3 = once(u"SoundTimer3"_s, 800, &InTown::onSoundTimer3);
    SoundTimer5 = once(u"SoundTimer5"_s, 20, &InTown::onSoundTimer5);
    SoundTimer6 = once(u"SoundTimer6"_s, 1950, &InTown::onSoundTimer6);
    Timer4 = once(u"Timer4"_s, 2600, &InTown::ShowResult);
    TimerClock = addTimer(u"TimerClock"_s, 1000, Tick::Repeating, [this] { onClockTick(); });
}

void InTown::paintScene(QPainter& p, QSize size)
{
    TownScene::paintBackground(p, size);
}

QWidget* InTown::answerBox() const
{
    return Text1;
}

// ---- The frame's hooks ----

void InTown::onStartTick()
{
    // Clears the used destinations, best time and name, and the command queue, so draws and
    // records start afresh.
    DestinationUsed.clear();
    BestTime = NoBestTime;
    BestName.clear();
    m_route = Route();
}

void InTown::hideBubbles()
{
    Bubble1->hide();
    Bubble2->hide();
}

void InTown::StartGame(int mode)
{
    GameWindow::StartGame(mode);
    m_mode = mode;
    StartRound();
}

void InTown::RestartRound()
{
    // A result replayed by a click may still have the panel timed; the new
    // round must not be interrupted by it.
    AgainTimer->stop();
    hideBubbles();
    hideWalker();
    hidePlaceLabels();
    GameWindow::RestartRound();
}

void InTown::StopGame()
{
    hideWalker();
    hidePlaceLabels();
    showMoveButtons(false);
    Bubble1->clear();
    Bubble2->clear();
    hideBubbles();
    Text1->clear();
    Text1->setTakingName(false);
    Text1->hide();
    ClockFrame->hide();
    // Dropping the queue keeps a walk still arriving from running further commands.
    m_route.QueueDepth = 0;
    m_resultShown = false;
    GameWindow::StopGame();
}

// ---- The round ----

void InTown::StartRound()
{
    m_resultShown = false;
    // Walk mode has no destination: it always starts at junction 13 facing north, whose label sits
    // in slot 12.
    if (walkMode()) {
        StartJunction = 13;
        Facing = North;
        m_walker.place(StartJunction, Facing);
        showPicture(m_walker.picture());
        PlaceLabel[12]->show();
        CurrentJunction = StartJunction;
        ShowPlace();
        UpdateMoves();
        showMoveButtons(true);
    } else {
        NewDestination();
    }
}

void InTown::NewDestination()
{
    Settings& settings = m_program.settings();
    // SetDestination must run before place, because it sets StartJunction and Facing from the
    // drawn destination.
    Destination = DestinationUsed.draw(m_program.random(), settings.TownMoves);
    SetDestination(Destination);
    m_walker.place(StartJunction, Facing);
    showPicture(m_walker.picture());
    CurrentJunction = StartJunction;
    UpdateMoves();
    // An easy game uses the buttons and counts moves from zero; a hard game takes typed commands
    // and times them.
    if (!hardGame()) {
        showMoveButtons(true);
        MoveCount = 0;
        return;
    }
    Text1->setTakingName(false);
    Text1->setMaxLength(50);
    Text1->show();
    openCommandBox(true);
    GermanChars->show();
    ClockFrame->show();
    Clock->setText(clockText(0, 0));
    const QTime now = m_program.clock().timeOfDay();
    // The clock starts from the current minute and second, and onClockTick feeds later readings to
    // it.
    m_clock.start(now.minute(), now.second());
    TimerClock->start();
}

void InTown::SetDestination(int destination)
{
    const Place& goal = place(destination);
    DestinationPhrase = goal.phrase;
    Facing = goal.startFacing;
    StartJunction = startJunction(destination, m_program.settings().TownMoves);
    ArrivalFigure = goal.arrivalFigure;
    showQuestion();
    SoundTimer1->start();
}

void InTown::UpdateMoves()
{
    ComLeft->setEnabled(isPossible(CurrentJunction, Facing, Turn::Left));
    ComRight->setEnabled(isPossible(CurrentJunction, Facing, Turn::Right));
    ComStraight->setEnabled(isPossible(CurrentJunction, Facing, Turn::Straight));
}

void InTown::Move(Turn turn)
{
    // All three buttons stay disabled while the walk timers run, so no second walk can start;
    // Arrive re-enables the possible ones.
    ComLeft->setEnabled(false);
    ComRight->setEnabled(false);
    ComStraight->setEnabled(false);
    hidePlaceLabels();
    hideBubbles();
    // Moves are counted only in mode 1, and ShowResult compares the count with TownMoves.
    if (m_mode == 1)
        ++MoveCount;
    Facing = turned(Facing, turn);
    m_walker.beginWalk(Facing);
    // A north-south walk waits for its first timer tick; an east-west walk takes its first step at
    // once and then stands.
    if (m_walker.walksNorthSouth()) {
        TimerMoveMan1->start();
    } else {
        m_walker.eastWestStep();
        showPicture(m_walker.picture());
        TimerMoveMan3->start();
    }
}

void InTown::Arrive()
{
    // Clamping keeps the label index in range even if the walker's place rounds outside 1 to
    // JunctionCount.
    CurrentJunction = qBound(1, m_walker.junction(), JunctionCount);
    PlaceLabel[size_t(CurrentJunction - 1)]->show();
    if (walkMode()) {
        ShowPlace();
        UpdateMoves();
    } else if (CurrentJunction == Destination) {
        ReachDestination();
    } else if (!hardGame()) {
        showQuestion();
    } else if (m_route.QueueDepth < 1) {
        showQuestion();
        openCommandBox(true);
    } else {
        UpdateMoves();
        countJunction(Position { CurrentJunction, Facing }, m_route);
        ExecuteCommand();
    }
    // Runs on every branch, so the easy game's buttons match the new junction and facing.
    UpdateMoves();
}

void InTown::ShowPlace()
{
    // A click on the bubble says it again.
    const auto replay = [this] {
        if (walkMode()) {
            stopSoundTimers(false);
            ShowPlace();
        } else {
            replayWith(SoundTimer2, false);
        }
    };
    Bubble1->say(walkMode() ? walkSpeech(CurrentJunction) : arrivalSpeech(CurrentJunction), replay);
    SoundTimer2->start();
}

void InTown::ReachDestination()
{
    // The arrival figure depends on the side he faces, so it is chosen only now.
    ArrivalFigure = arrivalFigure(Destination, Facing);
    showMoveButtons(false);
    showPicture(ArrivalFigure);
    ShowPlace();
    if (hardGame()) {
        TimerClock->stop();
        TimeTaken = m_clock.elapsed();
        GermanChars->hide();
        Text1->hide();
        // The time is compared with the stored best; a new best later makes SoundTimer3 ask for a
        // name.
        const HardResult result = hardResult(TimeTaken, BestTime, BestName);
        m_newBest = result.newBest;
        BestTime = result.bestTime;
        FinalSpeech = result.finalSpeech;
        ResultText = result.result;
    }
    // After 2600 ms, Timer4 calls ShowResult.
    Timer4->start();
}

void InTown::ShowResult()
{
    const auto replay = [this] { replayWith(SoundTimer3, true); };
    if (hardGame()) {
        Bubble1->say({ FinalSpeech, finalSpeechTip(m_newBest, BestName) }, [this] { replayWith(SoundTimer3, false); });
        Bubble2->say(ResultText, replay);
    } else {
        // Fewest moves means exactly TownMoves moves; a repeated or extra turn makes the count
        // larger.
        m_fewestMoves = MoveCount == m_program.settings().TownMoves;
        Bubble2->say(easyVerdict(m_fewestMoves), replay);
    }
    // SoundTimer3 acts only while this is set, and StopGame clears it, so a pending verdict after
    // stopping stays silent.
    m_resultShown = true;
    SoundTimer3->start();
}

// ---- Typed commands ----

void InTown::onEnter()
{
    // An empty entry only beeps, and the box stays enabled for typing.
    if (Text1->text().isEmpty()) {
        m_program.beep();
        return;
    }
    Text1->setEnabled(false);
    // While taking a name, the text is the best-time name, and the round ends 200 ms later.
    if (Text1->takingName()) {
        BestName = Text1->text();
        Speech3->clear();
        Bubble2->hide();
        endRound(200);
        return;
    }
    // A freshly typed command replaces any commands still queued from the last one.
    m_route.QueueDepth = 0;
    Analyse();
}

void InTown::Analyse()
{
    // The analysis may turn him round by changing `at`; Facing, the picture and the buttons then
    // follow before the action runs.
    Position at { CurrentJunction, Facing };
    const Analysis analysis = analyse(Text1->text(), m_program.settings().AccuracyLevel, at, m_route);
    if (analysis.turnedRound) {
        Facing = at.facing;
        m_walker.turnRound();
        showPicture(m_walker.picture());
        UpdateMoves();
    }
    perform(analysis.action);
}

void InTown::ExecuteCommand()
{
    perform(executeCommand(m_program.settings().AccuracyLevel, Position { CurrentJunction, Facing }, m_route));
}

void InTown::perform(const Action& action)
{
    switch (action.kind) {
    case Action::Walk:
        Move(action.turn);
        return;
    case Action::NotUnderstood:
        notUnderstood([this] {
            // The command stays in the box for correcting.
            openCommandBox(false);
            GermanChars->show();
        });
        return;
    case Action::NotAllowed:
    case Action::NotPossible:
        break;
    }
    // Not allowed and not possible share the same path; only the recording and the notice text
    // differ.
    const bool impossible = action.kind == Action::NotPossible;
    const Speech notice = impossible ? notPossible() : notAllowed();
    if (action.speak)
        play(impossible ? NotPossibleRecording : NotAllowedRecording);
    const auto afterwards = [this] {
        openCommandBox(true);
        GermanChars->show();
    };
    // With a notice, the box reopens after it; without one, it reopens at once.
    if (action.notice)
        m_program.showNotice(this, notice.german, notice.english, afterwards);
    else
        afterwards();
}

void InTown::openCommandBox(bool empty)
{
    if (empty)
        Text1->clear();
    // A kept command puts the cursor at its end for correcting; a cleared one puts it at 0.
    Text1->setCursorPosition(empty ? 0 : int(Text1->text().size()));
    Text1->setEnabled(true);
    Text1->setFocus();
}

// ---- The scene ----

void InTown::showPicture(int picture)
{
    const QPointF anchor = m_walker.anchor();
    const int left = qRound(anchor.x());
    const int top = qRound(anchor.y());
    Twips::move(ManAnchor, left, top);
    PictureBox* shown = Man[size_t(picture)];
    Twips::move(shown, left, top);
    // The other pictures are hidden only when the picture changes; m_shownPicture of -1 forces
    // that after hideWalker.
    if (m_shownPicture != picture) {
        for (PictureBox* other : Man)
            if (other != shown)
                other->hide();
    }
    shown->show();
    m_shownPicture = picture;
}

void InTown::hideWalker()
{
    for (PictureBox* picture : Man)
        picture->hide();
    m_shownPicture = -1;
}

void InTown::hidePlaceLabels()
{
    for (QLabel* label : PlaceLabel)
        label->hide();
}

void InTown::showMoveButtons(bool shown)
{
    for (ColourButton* button : { ComLeft, ComStraight, ComRight })
        button->setVisible(shown);
}

void InTown::showQuestion()
{
    Speech1->hide();
    Bubble1->say(questionSpeech(Destination), [this] { replayWith(SoundTimer1, false); });
}

// ---- Timers ----

void InTown::onNorthSouthTick()
{
    // The picture is repainted on every tick, including the last, which shows him standing.
    const bool arrived = m_walker.northSouthTick();
    showPicture(m_walker.picture());
    if (arrived) {
        TimerMoveMan1->stop();
        Arrive();
    }
}

void InTown::onEastWestStep()
{
    m_walker.eastWestStep();
    showPicture(m_walker.picture());
    TimerMoveMan3->start();
}

void InTown::onEastWestStand()
{
    const bool arrived = m_walker.eastWestStand();
    showPicture(m_walker.picture());
    // Until arrival, each stand schedules the next step, which schedules the next stand in turn.
    if (arrived)
        Arrive();
    else
        TimerMoveMan2->start();
}

void InTown::onSoundTimer1()
{
    // Stops the other speech timers so the question is not talked over, then plays it through
    // SoundTimer5 20 ms later.
    SoundTimer2->stop();
    SoundTimer3->stop();
    SoundTimer6->stop();
    SoundTimer5->start();
}

void InTown::onSoundTimer5()
{
    play(questionRecording(Destination));
}

void InTown::onSoundTimer2()
{
    SoundTimer1->stop();
    SoundTimer3->stop();
    if (walkMode()) {
        play(walkRecording(CurrentJunction));
        return;
    }
    play(arrivalRecording(Destination));
    // In the game, the thank-you follows after a delay set by the destination; walk mode has no
    // thanks.
    SoundTimer6->start(thankYouDelay(Destination));
}

void InTown::onSoundTimer6()
{
    play(ThankYouRecording);
}

void InTown::onSoundTimer3()
{
    if (!m_resultShown)
        return;
    if (!hardGame()) {
        play(m_fewestMoves ? FewestMovesRecording : MoreMovesRecording);
        // The fewest-moves verdict ends the round after 2700 ms, and more moves after 3000 ms.
        endRound(m_fewestMoves ? 2700 : 3000);
    } else if (m_newBest) {
        play(NewBestRecording);
        // A new best reopens the box for a name of up to 20 characters, and onEnter then ends the
        // round.
        Text1->setTakingName(true);
        Text1->setMaxLength(20);
        Text1->show();
        openCommandBox(true);
    } else {
        play(NotBestRecording);
        endRound(4000);
    }
}

void InTown::onClockTick()
{
    const QTime now = m_program.clock().timeOfDay();
    // The label is rewritten only when tick reports a change.
    if (m_clock.tick(now.minute(), now.second()))
        Clock->setText(m_clock.text());
}

void InTown::stopSoundTimers(bool keepResult)
{
    // With keepResult set, SoundTimer3 survives, so a pending verdict still plays after a replay.
    for (Timer* timer : { SoundTimer1, SoundTimer2, SoundTimer5, SoundTimer6 })
        timer->stop();
    if (!keepResult)
        SoundTimer3->stop();
}

void InTown::replayWith(Timer* soundTimer, bool keepResult)
{
    stopSoundTimers(keepResult);
    soundTimer->start();
}
