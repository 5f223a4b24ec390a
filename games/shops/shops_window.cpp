/*
 * Runs the shopping game's window, which builds its widgets and timers once and then reacts to
 * keys, clicks and timer ticks. Arrow presses go to m_walker, and each walking tick returns
 * WalkEvents that apply() turns into doors, a street change, entering or leaving a shop, or the
 * car. In a shop, the typed request goes to m_round.judge(). giveReply() then starts a chain of
 * one-shot timers (the recordings, then Timer4 and onReplyEnd) that either reopens the request box
 * or ends the round. The ending plays m_ending cue by cue, with m_endingNext naming the cue that
 * is due; SoundTimer2 serves both the description and the ending.
 */
#include "games/shops/shops_window.h"

#include "games/shops/shops_controls.h"
#include "games/shops/shops_scene.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/controls.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

using namespace Shops;
using namespace Qt::StringLiterals;

ShopsWindow::ShopsWindow(Program& program)
    : GameWindow(program, frameDesign(4))
{
    // The widgets are built before the timers, whose callbacks use the doors, the cover, the car
    // and the pictures.
    buildStreet();
    buildWalker();
    buildBubbles();
    buildPanels();
    buildTimers();
    listenToKeys();
    // Mouse tracking makes Qt report moves over the street even with no button held, for the event
    // filter installed next.
    Background->setMouseTracking(true);
    Background->installEventFilter(this);
}

void ShopsWindow::buildTimers()
{
    // Wraps a member function in a one-shot timer so the callbacks below need not each write their
    // own lambda.
    const auto once = [this](const QString& name, int ms, void (ShopsWindow::*tick)()) {
        return addTimer(name, ms, Tick::Once, [this, tick] { (this->*tick)(); });
    };
    // Repeats until onUpDownTick sees the walker's move report stopped.
    TimerMoveMan1 = addTimer(u"TimerMoveMan1"_s, UpDownStepInterval, Tick::Repeating, [this] { onUpDownTick(); });
    // The side step and the side stand start each other in turn (onSideStep starts TimerMoveMan3,
    // onSideStand starts TimerMoveMan2), so a sideways walk alternates until pressArrow or
    // stopWalking stops both.
    TimerMoveMan2 = once(u"TimerMoveMan2"_s, SideStepInterval, &ShopsWindow::onSideStep);
    TimerMoveMan3 = once(u"TimerMoveMan3"_s, SideStandInterval, &ShopsWindow::onSideStand);
    // After openDoor this hides the half-open picture as well, so neither door picture is left on
    // that side. The side is read from the walker when the timer fires.
    TimerDoorOpen = addTimer(
        u"TimerDoorOpen"_s, DoorOpenInterval, Tick::Once, [this] { Door1[size_t(m_walker.shopSide() - 1)]->hide(); });
    // After flapDoor, the closed door comes back once the interval has passed.
    TimerDoorShut = addTimer(u"TimerDoorShut"_s, DoorShutInterval, Tick::Once, [this] {
        Door2[size_t(m_walker.shopSide() - 1)]->show();
        Door1[size_t(m_walker.shopSide() - 1)]->hide();
    });
    TimerCoverUp = addTimer(u"TimerCoverUp"_s, CoverUpInterval, Tick::Once, [this] { CoverUp->hide(); });
    TimerCar = addTimer(u"TimerCar"_s, CarInterval, Tick::Repeating, [this] { onCarTick(); });
    PictureTimer1 = addTimer(u"PictureTimer1"_s, ItemPictureDelay, Tick::Once, [this] { Picture3->show(); });
    SoundTimer1 = once(u"SoundTimer1"_s, ReplySoundDelay, &ShopsWindow::onReplySound);
    // Ending cue 1 also runs on this timer (see endingTimerFor), so m_endingNext >= 0 routes the
    // tick to the ending instead of the shop description.
    SoundTimer2 = addTimer(u"SoundTimer2"_s, DescriptionDelay, Tick::Once, [this] {
        if (m_endingNext >= 0)
            onEndingCue(m_endingNext);
        else
            onDescriptionSound();
    });
    Timer3 = once(u"Timer3"_s, SaleDelay, &ShopsWindow::onItemSound);
    // This is only the default interval: onItemSound restarts the timer with a delay taken from
    // the length of the sale recording.
    SoundTimer6 = once(u"SoundTimer6"_s, ThanksDelayAtDesign, &ShopsWindow::onThanksSound);
    Timer4 = once(u"Timer4"_s, ReplyEndDelay, &ShopsWindow::onReplyEnd);
    // The three ending timers all play whatever cue m_endingNext names, so their order comes from
    // onEndingCue and not from which timer fires.
    SoundTimer3 = addTimer(u"SoundTimer3"_s, EndFirstDelay, Tick::Once, [this] { onEndingCue(m_endingNext); });
    SoundTimer4 = addTimer(u"SoundTimer4"_s, EndNumberDelay, Tick::Once, [this] { onEndingCue(m_endingNext); });
    SoundTimer5 = addTimer(u"SoundTimer5"_s, EndClosingDelay, Tick::Once, [this] { onEndingCue(m_endingNext); });
}

void ShopsWindow::paintScene(QPainter& p, QSize size)
{
    // The street position selects the pair of shops whose goods the shop windows paint.
    ShopsScene::paintStreet(p, size, m_walker.streetPosition());
}

QWidget* ShopsWindow::answerBox() const
{
    // The frame's answer box is the request line in which the shop order is typed.
    return Text1;
}

// ---- The frame's hooks ----

void ShopsWindow::hideBubbles()
{
    // Only the two shop bubbles hide here; the end bubble Bubble3 has its own handling.
    Bubble1->hide();
    Bubble2->hide();
}

void ShopsWindow::StartGame(int mode)
{
    GameWindow::StartGame(mode);
    // Mode 1 is the easy game, which shows the phrase card, and mode 3 is the walk without a list.
    m_mode = mode;
    StartRound();
}

void ShopsWindow::RestartRound()
{
    // A replayed ending may still be speaking; the new round starts quiet.
    stopGameTimers();
    // With no cue due, the next SoundTimer2 tick plays a shop description again rather than an
    // ending cue.
    m_endingNext = -1;
    hideBubbles();
    Bubble3->hide();
    DeadMan->hide();
    Car->hide();
    CoverUp->hide();
    hideWalker();
    closeDoors();
    GameWindow::RestartRound();
}

void ShopsWindow::StopGame()
{
    m_walker.halt();
    m_endingNext = -1;
    hideWalker();
    clearShopBubbles();
    Bubble3->clear();
    Bubble3->hide();
    Picture1->hide();
    Picture2->hide();
    forgetItemPicture();
    // Drops the goods picture and the pixmap it was drawn from, which m_goodsPicture holds.
    removePicture(Picture4, m_goodsPicture);
    ScoreBoard->hide();
    Arrows->hide();
    Car->hide();
    DeadMan->hide();
    // The cover's timer stops with the others; the cover must not stay.
    CoverUp->hide();
    Text1->clear();
    Text1->hide();
    Command3->hide();
    // Leaves both doors shown closed for the next game.
    closeDoors();
    GameWindow::StopGame();
}

// ---- The round ----

void ShopsWindow::StartRound()
{
    m_endingNext = -1;
    ReplyKind = NoReply;
    // The walker is set up and drawn before the mode check, so a walk starts in the same place as
    // a shopping round.
    m_walker.startRound();
    showWalker();
    setArrowsEnabled(true);
    Arrows->show();
    if (walkMode()) {
        Background->setFocus();
        // A walk has no list, score, request box or history; only the street and the arrows are
        // used.
        return;
    }
    // m_history lasts for the whole run, so each round's list is drawn with knowledge of earlier
    // rounds. ShopItems sets how many lines the list gets.
    m_round.start(m_program.random(), m_history, m_program.settings().ShopItems);
    for (int i = 0; i < MaxShopItems; ++i)
        Item[size_t(i)]->setText(m_round.list().line(i));
    Picture1->show();
    if (easyGame())
        Picture2->show();
    else
        GermanChars->show();
    Points->setText(m_round.scoreText());
    ScoreBoard->show();
    Text1->clear();
    // The box stays disabled until a shop greets and openRequest enables it.
    Text1->setEnabled(false);
    Text1->show();
    Command3->setEnabled(false);
    Command3->show();
    Bubble3->clear();
    Background->setFocus();
}

void ShopsWindow::EnterShop()
{
    if (walkMode()) {
        // On a walk the shopkeeper only describes the shop, with the walking tooltip.
        giveReply(describeShop(m_walker.shopHere(), true));
        return;
    }
    giveReply(m_round.greet());
    // The box opens at once, and onReplySound opens it again when the greeting's recording plays.
    openRequest();
}

void ShopsWindow::LeaveShop()
{
    // Stops the pending reply recordings so that nothing from this shop sounds in the street.
    stopReply();
    Text1->clear();
    Text1->setEnabled(false);
    Command3->setEnabled(false);
    clearShopBubbles();
    forgetItemPicture();
    removePicture(Picture4, m_goodsPicture);
}

void ShopsWindow::JudgeRequest()
{
    // The guard stops a second Enter or OK from judging the same request while its reply is still
    // running.
    if (Text1->text().isEmpty() || !Text1->isEnabled())
        return;
    // Typing is locked until onReplyEnd calls openRequest.
    Text1->setEnabled(false);
    Command3->setEnabled(false);
    Background->setFocus();
    const Judgement judged = m_round.judge(Text1->text(), m_program.settings().AccuracyLevel, m_walker.shopHere());
    clearShopBubbles();
    // A sale changes the list, so its lines are written again from m_round.
    if (isSale(judged.replyKind)) {
        for (int i = 0; i < MaxShopItems; ++i)
            Item[size_t(i)]->setText(m_round.list().line(i));
        // After the last item the walker is stopped and the arrows are disabled, so the walk
        // cannot go on while the sale plays out to EndRound.
        if (judged.lastItem) {
            stopWalking();
            setArrowsEnabled(false);
        }
    }
    giveReply(judged);
    Points->setText(m_round.scoreText());
}

void ShopsWindow::EndRound()
{
    for (QWidget* shown :
        std::initializer_list<QWidget*> { Picture1, Picture2, Arrows, ScoreBoard, Command3, Text1, GermanChars })
        shown->hide();
    Twips::move(BubbleSpk3, 450, ScoreTextTop);
    // A click on the end bubble calls playEnding, which plays the whole ending again from the
    // first cue.
    Bubble3->say(endSpeech(m_round.points(), m_round.shopItems()), [this] { playEnding(); });
    // The bubble comes with the first recording.
    Bubble3->hide();
    // The cues are built from the same points and item count as the bubble's text, so the words
    // and the recordings match.
    m_ending = endCues(m_round.points(), m_round.shopItems());
    playEnding();
}

void ShopsWindow::RunOver()
{
    for (QWidget* shown :
        std::initializer_list<QWidget*> { Picture1, Picture2, Arrows, ScoreBoard, Command3, Text1, GermanChars })
        shown->hide();
    forgetItemPicture();
    Twips::move(BubbleSpk3, 450, DeadTextTop);
    // A click says "Du bist tot !" again: the round has no score to repeat.
    Bubble3->say(runOverSpeech());
    m_ending = runOverCues();
    playEnding();
}

// ---- Walking ----

bool ShopsWindow::onWindowKey(QKeyEvent* event)
{
    // Any key other than the four arrows returns false, so it goes on to other handlers.
    int arrow = -1;
    switch (event->key()) {
    case Qt::Key_Left:
        arrow = LeftArrow;
        break;
    case Qt::Key_Up:
        arrow = UpArrow;
        break;
    case Qt::Key_Right:
        arrow = RightArrow;
        break;
    case Qt::Key_Down:
        arrow = DownArrow;
        break;
    default:
        return false;
    }
    // setArrowsEnabled switches all arrow buttons together, so the stop arrow's state stands for
    // the whole set.
    if (!Arrows->isVisible() || !Arrow[StopArrow]->isEnabled())
        return false;
    // Outside an open request box, every arrow key walks; pressing the arrow already walking again
    // is ignored, so a held key does not restart the step.
    if (!(Text1->isVisible() && Text1->isEnabled())) {
        if (!m_walker.isWalking(arrow))
            pressArrow(arrow);
        return true;
    }
    // In a shop, down from an empty box walks out again.
    if (arrow == DownArrow && Text1->text().isEmpty() && m_walker.isInShop()) {
        pressArrow(arrow);
        return true;
    }
    // While typing, the arrows go to the request box and move its cursor.
    return false;
}

void ShopsWindow::pressArrow(int arrow)
{
    // All three move timers stop first, so only the motion picked by press() runs.
    TimerMoveMan1->stop();
    TimerMoveMan2->stop();
    TimerMoveMan3->stop();
    switch (m_walker.press(arrow)) {
    case PressResult::Stand:
        showWalker();
        break;
    // Up and down move on the repeating timer, while a sideways press takes its first step at
    // once.
    case PressResult::UpDown:
        TimerMoveMan1->start();
        break;
    case PressResult::SideStep:
        onSideStep();
        break;
    }
    // The keyboard goes to the street, where the arrow keys walk.
    Background->setFocus();
}

void ShopsWindow::stopWalking()
{
    TimerMoveMan1->stop();
    TimerMoveMan2->stop();
    TimerMoveMan3->stop();
    m_walker.halt();
}

void ShopsWindow::showWalker()
{
    // ManAnchor follows the walker, so other code can find the walker's place from that widget.
    const QPoint at = m_walker.anchor();
    Twips::move(ManAnchor, at.x(), at.y());
    // Only one of the ten pictures is ever shown: the pose that the walker's picture() names.
    for (PictureBox* picture : Man)
        picture->hide();
    PictureBox* shown = Man[size_t(m_walker.picture())];
    Twips::move(shown, at.x(), at.y());
    shown->show();
}

void ShopsWindow::hideWalker()
{
    for (PictureBox* picture : Man)
        picture->hide();
}

void ShopsWindow::onUpDownTick()
{
    const WalkEvents events = m_walker.upDownTick();
    showWalker();
    // The timer stops before the events are applied, so a shop entered on the last tick does not
    // find the walk still running.
    if (events.stopped)
        TimerMoveMan1->stop();
    apply(events);
}

void ShopsWindow::onSideStep()
{
    const WalkEvents events = m_walker.sideStep();
    showWalker();
    apply(events);
    TimerMoveMan3->start();
}

void ShopsWindow::onSideStand()
{
    const WalkEvents events = m_walker.sideStand();
    showWalker();
    apply(events);
    TimerMoveMan2->start();
}

void ShopsWindow::apply(const WalkEvents& events)
{
    // Doors come first, then leaving, the street change, entering and the car. If one set of
    // events both leaves and enters, the leave's clearing therefore runs before the new shop
    // replies.
    if (events.doorOpens)
        openDoor(events.doorOpens);
    if (events.doorShuts)
        flapDoor(events.doorShuts);
    if (events.leaveShop)
        LeaveShop();
    if (events.streetChanged)
        changeStreet();
    if (events.enterShop)
        EnterShop();
    if (events.sendCar)
        sendCar();
}

void ShopsWindow::changeStreet()
{
    // The cover hides the change of roofs, house and signs until TimerCoverUp removes it.
    CoverUp->show();
    m_look.change();
    Roof[0]->setVisible(m_look.leftRoof());
    Roof[1]->setVisible(m_look.rightRoof());
    House->setVisible(m_look.house());
    showSigns();
    // The shop windows show the goods of the new pair of shops.
    Background->repaintScene();
    TimerCoverUp->start();
}

void ShopsWindow::showSigns()
{
    for (int side = 0; side < 2; ++side)
        ShopLabel[size_t(side)]->setText(shop(shopAt(m_walker.streetPosition(), side + 1)).sign);
}

void ShopsWindow::openDoor(int side)
{
    // openDoor and flapDoor show the same half-open picture; the timer started afterwards decides
    // whether the door then opens fully or shuts again.
    Door2[size_t(side - 1)]->hide();
    Door1[size_t(side - 1)]->show();
    TimerDoorOpen->start();
}

void ShopsWindow::flapDoor(int side)
{
    Door2[size_t(side - 1)]->hide();
    Door1[size_t(side - 1)]->show();
    TimerDoorShut->start();
}

void ShopsWindow::closeDoors()
{
    for (int side = 0; side < 2; ++side) {
        Door1[size_t(side)]->hide();
        Door2[size_t(side)]->show();
    }
}

void ShopsWindow::setArrowsEnabled(bool enabled)
{
    for (ArrowButton* arrow : Arrow)
        arrow->setEnabled(enabled);
}

void ShopsWindow::sendCar()
{
    // With the arrows disabled, the walker cannot move or shop while the car drives.
    setArrowsEnabled(false);
    m_car.start();
    Twips::move(Car, m_car.left(), CarTop);
    Car->show();
    TimerCar->start();
    play(CarSound);
}

void ShopsWindow::onCarTick()
{
    // The car is given the walker's left edge so that its tick can report the moment it reaches
    // the walker.
    const CarTick happened = m_car.tick(m_walker.left());
    Twips::move(Car, m_car.left(), CarTop);
    switch (happened) {
    case CarTick::HitWalker:
        play(Scream);
        hideWalker();
        // The dead man is drawn at the car's current left edge, where the walker was hit.
        Twips::move(DeadMan, m_car.left(), DeadManTop);
        DeadMan->show();
        break;
    case CarTick::Gone:
        TimerCar->stop();
        Car->hide();
        // RunOver starts only once the car has left the street.
        RunOver();
        break;
    case CarTick::SoundAgain:
        play(CarSound);
        break;
    case CarTick::Moved:
        break;
    }
}

// ---- Replies ----

SpeechBubble* ShopsWindow::shopBubble() const
{
    // A shop on the right side speaks in Bubble2 and any other side in Bubble1.
    return m_walker.shopSide() == Right ? Bubble2 : Bubble1;
}

void ShopsWindow::giveReply(const Judgement& reply)
{
    // ReplyKind is kept for the sound timers and for replay(), which read it later.
    ReplyKind = reply.replyKind;
    SpeechBubble* bubble = shopBubble();
    (bubble == Bubble1 ? Bubble2 : Bubble1)->hide();
    // A click on the bubble plays the reply again through replay().
    bubble->say(reply.reply, [this] { replay(); });
    if (reply.replyKind == Description) {
        DescribedShop = reply.describedShop;
        // The fixed opening "Hier verkauft man" plays now, and the shop's own part follows on
        // SoundTimer2.
        play(DescriptionOpening);
        showGoodsPicture(DescribedShop);
        SoundTimer2->start();
    } else if (isSale(reply.replyKind)) {
        Timer3->start();
    } else {
        SoundTimer1->start();
    }
}

void ShopsWindow::replay()
{
    // The reply starts again, and so does its end.
    stopReply();
    // The stopped chain is started again from the start of its kind; NoReply plays nothing.
    if (ReplyKind == Description) {
        play(DescriptionOpening);
        SoundTimer2->start();
    } else if (isSale(ReplyKind)) {
        // Both start, but Timer3's onItemSound restarts SoundTimer6 with the delay fitted to the
        // recording, as long as a shop bubble is still shown.
        SoundTimer6->start();
        Timer3->start();
        showItemPicture(soldItem(ReplyKind), Picture3->isVisible());
    } else if (ReplyKind != NoReply) {
        SoundTimer1->start();
    }
}

void ShopsWindow::stopReply()
{
    // Only the shop reply chain stops; the ending timers are left running.
    for (Timer* timer : { SoundTimer1, SoundTimer2, Timer3, SoundTimer6, Timer4 })
        timer->stop();
}

void ShopsWindow::onReplySound()
{
    play(replyRecording(ReplyKind));
    // A greeting calls openRequest and does not start Timer4, so onReplyEnd never runs for a
    // greeting.
    if (ReplyKind == Greeting)
        openRequest();
    else
        Timer4->start();
}

void ShopsWindow::onDescriptionSound()
{
    play(descriptionRecording(DescribedShop));
    Timer4->start();
}

void ShopsWindow::onItemSound()
{
    // Once both shop bubbles are gone (the walker left, or typing cleared them), the sale is not
    // spoken.
    if (!Bubble1->isVisible() && !Bubble2->isVisible())
        return;
    const Recording recording = saleRecording(soldItem(ReplyKind));
    play(recording);
    showItemPicture(soldItem(ReplyKind), true);
    // The thanks wait depends on the size of the item's recording, so "Bitte schön!" comes after
    // the item is named and not over it.
    SoundTimer6->start(thanksDelay(m_program.recordingSize(recording.file)));
}

void ShopsWindow::onThanksSound()
{
    play(ThereYouAre);
    Timer4->start();
}

void ShopsWindow::onReplyEnd()
{
    // A walk passes 0 as the list size, because it has no list to finish.
    const ReplyEnd end = endOfReply(ReplyKind, m_round.itemsBought(), walkMode() ? 0 : m_round.shopItems());
    if (end.clearBubbles) {
        clearShopBubbles();
        forgetItemPicture();
        removePicture(Picture4, m_goodsPicture);
    }
    // A walk only clears the bubbles; there is no request box to reopen.
    if (walkMode())
        return;
    if (end.endRound) {
        EndRound();
        return;
    }
    if (end.clearRequest)
        Text1->clear();
    openRequest();
}

void ShopsWindow::clearShopBubbles()
{
    for (SpeechBubble* bubble : { Bubble1, Bubble2 }) {
        bubble->clear();
        bubble->hide();
    }
}

void ShopsWindow::openRequest()
{
    Text1->setEnabled(true);
    // OK is enabled only when a request is already written, as it can be after a reply that does
    // not clear the box.
    Command3->setEnabled(!Text1->text().isEmpty());
    // The cursor goes to the end of the kept text, ready for more typing.
    Text1->setCursorPosition(int(Text1->text().size()));
    Text1->setFocus();
}

void ShopsWindow::onRequestChanged()
{
    const bool written = !Text1->text().isEmpty();
    // Writing clears the shop bubbles, which also silences a sale still waiting on Timer3.
    if (written)
        clearShopBubbles();
    Command3->setEnabled(written && Text1->isEnabled());
}

// ---- The end of a round ----

void ShopsWindow::playEnding()
{
    // All four ending timers stop first, so a replay from a click on the bubble starts cleanly
    // from cue 0.
    for (Timer* timer : { SoundTimer3, SoundTimer2, SoundTimer4, SoundTimer5 })
        timer->stop();
    if (m_ending.isEmpty())
        return;
    m_endingNext = 0;
    SoundTimer3->start(m_ending.front().delayMs);
}

Timer* ShopsWindow::endingTimerFor(int index) const
{
    // With four cues the timers run as 0 on SoundTimer3, 1 on SoundTimer2, 2 on SoundTimer4 and 3
    // on SoundTimer5. With two cues, index 1 is tested first and goes to SoundTimer2, even though
    // it is the last.
    if (index == 0)
        return SoundTimer3;
    if (index == 1)
        return SoundTimer2;
    return index == int(m_ending.size()) - 1 ? SoundTimer5 : SoundTimer4;
}

void ShopsWindow::onEndingCue(int index)
{
    // A stale index, such as -1 after a reset, is ignored.
    if (index < 0 || index >= int(m_ending.size()))
        return;
    play(m_ending[index].recording);
    if (index == 0) {
        // The end bubble was hidden in EndRound and appears with the first recording.
        Bubble3->show();
        Command2->hide();
    }
    if (index + 1 < int(m_ending.size())) {
        m_endingNext = index + 1;
        endingTimerFor(index + 1)->start(m_ending[index + 1].delayMs);
        return;
    }
    m_endingNext = -1;
    // Only the last cue ends the ending: it clears m_endingNext and shows the panel to play again.
    showAgainPanel();
}
