#include "games/shops/shops_window.h"

#include "games/shops/shops_controls.h"
#include "games/shops/shops_scene.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/controls.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/picture_files.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

using namespace Shops;
using namespace Qt::StringLiterals;

namespace {
constexpr std::array<TwipsRect, 2> RoofPlaces { { { 1065, 15, 2955, 1980 }, { 6615, 15, 2940, 1980 } } };
constexpr std::array<TwipsRect, 2> DoorPlaces { { { 2175, 2595, 690, 900 }, { 7755, 2595, 690, 900 } } };
constexpr std::array<TwipsRect, 2> SignPlaces { { { 1140, 2055, 2820, 315 }, { 6680, 2040, 2820, 330 } } };
// Where each arrow lies on its panel: stop, up, right, down, left.
constexpr std::array<QPoint, 5> ArrowPlaces { { { 555, 495 }, { 555, 0 }, { 1110, 480 }, { 555, 990 }, { 0, 480 } } };
constexpr int ManHeight = 600;
constexpr TwipsRect ItemPicturePlace { 2640, 6300, 2490, 1800 };
constexpr QSize GoodsPictureSize { 3795, 2520 };
constexpr int ScoreTextTop = 240;
constexpr int DeadTextTop = 420;

int manWidth(int picture)
{
    return picture == Figure::WalkLeft || picture == Figure::WalkRight ? 300 : 255;
}

// A white panel of the designs with a thin frame.
PictureBox* whitePanel(QWidget* parent, const QString& name, const TwipsRect& place)
{
    auto* panel = new PictureBox(
        name, parent, [](QPainter& p, QSizeF size) { ShopsScene::paintPanel(p, QRectF(QPointF(0, 0), size)); });
    Twips::place(panel, place);
    panel->hide();
    return panel;
}

// Puts a loaded picture into a picture box, framed like a photograph.
void framedPicture(PictureBox* box, const QPixmap* picture)
{
    box->setPainter([picture](QPainter& p, QSizeF size) {
        if (!picture->isNull())
            ShopsScene::paintPhoto(p, QRectF(QPointF(0, 0), size), *picture);
    });
}
} // namespace

ShopsWindow::ShopsWindow(Program& program)
    : GameWindow(program, frameDesign(4))
{
    buildStreet();
    buildWalker();
    buildBubbles();
    buildPanels();
    buildTimers();
    listenToKeys();
    Background->setMouseTracking(true);
    Background->installEventFilter(this);
}

void ShopsWindow::buildStreet()
{
    const auto decoration = [this](const QString& name, const TwipsRect& place, PictureBox::Painter painter) {
        auto* picture = new PictureBox(name, Background, std::move(painter));
        // The street under it hears the mouse.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        Twips::place(picture, place);
        return picture;
    };
    for (int side = 0; side < 2; ++side) {
        Roof[size_t(side)] = decoration(u"Roof(%1)"_s.arg(side), RoofPlaces[size_t(side)],
            [side](QPainter& p, QSizeF size) { ShopsScene::paintRoof(p, QRectF(QPointF(0, 0), size), side); });
    }
    Roof[0]->hide();
    House = decoration(u"House"_s, { 4020, 630, 2610, 2865 },
        [](QPainter& p, QSizeF size) { ShopsScene::paintHouse(p, QRectF(QPointF(0, 0), size)); });
    for (int side = 0; side < 2; ++side) {
        Door2[size_t(side)] = decoration(u"Door2(%1)"_s.arg(side), DoorPlaces[size_t(side)],
            [](QPainter& p, QSizeF size) { ShopsScene::paintDoor(p, QRectF(QPointF(0, 0), size), false); });
        Door1[size_t(side)] = decoration(u"Door1(%1)"_s.arg(side), DoorPlaces[size_t(side)],
            [](QPainter& p, QSizeF size) { ShopsScene::paintDoor(p, QRectF(QPointF(0, 0), size), true); });
        Door1[size_t(side)]->hide();
        QLabel* sign = Controls::label(Background, u"ShopLabel(%1)"_s.arg(side), QString(), SignPlaces[size_t(side)],
            designFont(u"MS Sans Serif"_s, 12, true), Qt::AlignCenter);
        QPalette white = sign->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        sign->setPalette(white);
        sign->setAttribute(Qt::WA_TransparentForMouseEvents);
        sign->show();
        ShopLabel[size_t(side)] = sign;
    }
    showSigns();
    CoverUp = decoration(u"CoverUp"_s, { 120, 120, 9615, 4215 },
        [](QPainter& p, QSizeF size) { ShopsScene::paintCoverUp(p, QRectF(QPointF(0, 0), size)); });
    CoverUp->hide();
}

void ShopsWindow::buildWalker()
{
    DeadMan = new PictureBox(u"DeadMan"_s, Background,
        [](QPainter& p, QSizeF size) { ShopsScene::paintDeadMan(p, QRectF(QPointF(0, 0), size)); });
    DeadMan->setAttribute(Qt::WA_TransparentForMouseEvents);
    Twips::place(DeadMan, StartLeft, DeadManTop, 810, 150);
    DeadMan->hide();
    for (int i = 0; i < int(Man.size()); ++i) {
        auto* picture = new PictureBox(u"Man(%1)"_s.arg(i), Background,
            [i](QPainter& p, QSizeF size) { ShopsScene::paintWalker(p, i, QRectF(QPointF(0, 0), size)); });
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        Twips::place(picture, StartLeft, PavementTop, manWidth(i), ManHeight);
        picture->hide();
        Man[size_t(i)] = picture;
    }
    ManAnchor = new QWidget(Background);
    ManAnchor->setObjectName(u"Man(10)"_s);
    ManAnchor->setAttribute(Qt::WA_TransparentForMouseEvents);
    Twips::place(ManAnchor, StartLeft, PavementTop, 255, ManHeight);
    ManAnchor->hide();
    Car = new PictureBox(
        u"Car"_s, Background, [](QPainter& p, QSizeF size) { ShopsScene::paintCar(p, QRectF(QPointF(0, 0), size)); });
    Car->setAttribute(Qt::WA_TransparentForMouseEvents);
    Twips::place(Car, CarStartLeft, CarTop, 1455, 585);
    Car->hide();
}

void ShopsWindow::buildBubbles()
{
    const auto shopBubble = [](int side) {
        return [side](QPainter& p, QSizeF size) { ShopsScene::paintShopBubble(p, QRectF(QPointF(0, 0), size), side); };
    };
    Bubble1 = addBubble(
        u"Bubble1"_s, u"BubbleSpk1"_s, { 2640, 3480, 4650, 1500 }, { 345, 420, 3945, 705 }, shopBubble(Left));
    Bubble2 = addBubble(
        u"Bubble2"_s, u"BubbleSpk2"_s, { 3240, 3480, 4650, 1500 }, { 360, 450, 3945, 705 }, shopBubble(Right));
    Bubble3 = addBubble(u"Bubble3"_s, u"BubbleSpk3"_s, { 480, 5760, 3900, 1290 }, { 450, ScoreTextTop, 3015, 735 },
        [](QPainter& p, QSizeF size) { ShopsScene::paintEndBubble(p, QRectF(QPointF(0, 0), size)); });
    BubbleSpk3 = Bubble3->textLabel();
    for (SpeechBubble* bubble : { Bubble1, Bubble2, Bubble3 })
        bubble->textLabel()->setFont(comicFont(12));
    // The shopkeepers' words stand on a yellow ground.
    for (SpeechBubble* bubble : { Bubble1, Bubble2 }) {
        QLabel* text = bubble->textLabel();
        text->setAutoFillBackground(true);
        QPalette yellow = text->palette();
        yellow.setColor(QPalette::Window, ShopsScene::BubbleYellow);
        text->setPalette(yellow);
    }
}

void ShopsWindow::buildPanels()
{
    Picture3 = new PictureBox(u"Picture3"_s, Background);
    Twips::place(Picture3, ItemPicturePlace);
    Picture3->hide();
    framedPicture(Picture3, &m_itemPicture);
    Picture4 = new PictureBox(u"Picture4"_s, Background);
    Twips::place(Picture4, 2070, 6240, GoodsPictureSize.width(), GoodsPictureSize.height());
    Picture4->hide();
    framedPicture(Picture4, &m_goodsPicture);

    Picture1 = new PictureBox(u"Picture1"_s, Background,
        [](QPainter& p, QSizeF size) { ShopsScene::paintListPaper(p, QRectF(QPointF(0, 0), size)); });
    Twips::place(Picture1, 7800, 5040, 3135, 2415);
    Picture1->hide();
    Picture1->installEventFilter(this);
    const Speech title = listTitle();
    Label1 = Controls::label(
        Picture1, u"Label1"_s, title.german, title.english, { 120, 0, 2895, 435 }, comicFont(14.25, true));
    Label1->show();
    Label1->setMouseTracking(true);
    Label1->installEventFilter(this);
    for (int i = 0; i < MaxShopItems; ++i) {
        QLabel* line = Controls::label(Picture1, u"Item(%1)"_s.arg(i), QString(), { 120, 480 + 360 * i, 2895, 375 },
            comicFont(12), Qt::AlignLeft | Qt::AlignVCenter);
        line->show();
        line->setMouseTracking(true);
        line->installEventFilter(this);
        Item[size_t(i)] = line;
    }

    Picture2 = whitePanel(Background, u"Picture2"_s, { 6000, 6240, 1695, 975 });
    const std::array<Speech, 2> phrases { wishPhrase(), pleasePhrase() };
    const std::array<QPoint, 2> phrasePlaces { { { 120, 120 }, { 60, 480 } } };
    for (int i = 0; i < 2; ++i) {
        const QPoint at = phrasePlaces[size_t(i)];
        QLabel* phrase = Controls::label(Picture2, u"Speak(%1)"_s.arg(i), phrases[size_t(i)].german,
            phrases[size_t(i)].english, { at.x(), at.y(), 1515, 375 }, comicFont(12));
        phrase->show();
        phrase->setMouseTracking(true);
        phrase->setCursor(Qt::PointingHandCursor);
        phrase->installEventFilter(this);
        Speak[size_t(i)] = phrase;
    }

    ScoreBoard = whitePanel(Background, u"ScoreBoard"_s, { 6000, 5640, 1575, 495 });
    Points = Controls::label(
        ScoreBoard, u"Points"_s, pointsText(0), { 30, 15, 1515, 465 }, comicFont(14.25), Qt::AlignCenter);
    Points->show();

    Text1 = new RequestBox(Background);
    Text1->setObjectName(u"Text1"_s);
    Text1->setFont(comicFont(14.25));
    Twips::place(Text1, 240, 5040, 7335, 495);
    Text1->hide();
    Text1->installEventFilter(this);
    connect(Text1, &RequestBox::enterPressed, this, &ShopsWindow::JudgeRequest);
    connect(Text1, &RequestBox::keyTyped, this, [this] { removePicture(Picture4, m_goodsPicture); });
    connect(Text1, &QLineEdit::textChanged, this, &ShopsWindow::onRequestChanged);

    Command3 = Controls::button(Background, u"Command3"_s, u"OK"_s, QString(), { 5880, 7800, 1575, 555 });
    connect(Command3, &QPushButton::clicked, this, &ShopsWindow::JudgeRequest);

    Arrows = new QWidget(Background);
    Arrows->setObjectName(u"Arrows"_s);
    Twips::place(Arrows, 240, 6600, 1695, 1515);
    for (int k = 0; k < 5; ++k) {
        auto* arrow = new ArrowButton(k, Arrows);
        Twips::place(arrow, ArrowPlaces[size_t(k)].x(), ArrowPlaces[size_t(k)].y(), 555, 495);
        connect(arrow, &QAbstractButton::clicked, this, [this, k] { pressArrow(k); });
        Arrow[size_t(k)] = arrow;
    }
    Arrows->hide();
}

void ShopsWindow::buildTimers()
{
    const auto once = [this](const QString& name, int ms, void (ShopsWindow::*tick)()) {
        return addTimer(name, ms, Tick::Once, [this, tick] { (this->*tick)(); });
    };
    TimerMoveMan1 = addTimer(u"TimerMoveMan1"_s, UpDownStepInterval, Tick::Repeating, [this] { onUpDownTick(); });
    TimerMoveMan2 = once(u"TimerMoveMan2"_s, SideStepInterval, &ShopsWindow::onSideStep);
    TimerMoveMan3 = once(u"TimerMoveMan3"_s, SideStandInterval, &ShopsWindow::onSideStand);
    TimerDoorOpen = addTimer(
        u"TimerDoorOpen"_s, DoorOpenInterval, Tick::Once, [this] { Door1[size_t(m_walker.shopSide() - 1)]->hide(); });
    TimerDoorShut = addTimer(u"TimerDoorShut"_s, DoorShutInterval, Tick::Once, [this] {
        Door2[size_t(m_walker.shopSide() - 1)]->show();
        Door1[size_t(m_walker.shopSide() - 1)]->hide();
    });
    TimerCoverUp = addTimer(u"TimerCoverUp"_s, CoverUpInterval, Tick::Once, [this] { CoverUp->hide(); });
    TimerCar = addTimer(u"TimerCar"_s, CarInterval, Tick::Repeating, [this] { onCarTick(); });
    PictureTimer1 = addTimer(u"PictureTimer1"_s, ItemPictureDelay, Tick::Once, [this] { Picture3->show(); });
    SoundTimer1 = once(u"SoundTimer1"_s, ReplySoundDelay, &ShopsWindow::onReplySound);
    SoundTimer2 = addTimer(u"SoundTimer2"_s, DescriptionDelay, Tick::Once, [this] {
        if (m_endingNext >= 0)
            onEndingCue(m_endingNext);
        else
            onDescriptionSound();
    });
    Timer3 = once(u"Timer3"_s, SaleDelay, &ShopsWindow::onItemSound);
    SoundTimer6 = once(u"SoundTimer6"_s, ThanksDelayAtDesign, &ShopsWindow::onThanksSound);
    Timer4 = once(u"Timer4"_s, ReplyEndDelay, &ShopsWindow::onReplyEnd);
    SoundTimer3 = addTimer(u"SoundTimer3"_s, EndFirstDelay, Tick::Once, [this] { onEndingCue(m_endingNext); });
    SoundTimer4 = addTimer(u"SoundTimer4"_s, EndNumberDelay, Tick::Once, [this] { onEndingCue(m_endingNext); });
    SoundTimer5 = addTimer(u"SoundTimer5"_s, EndClosingDelay, Tick::Once, [this] { onEndingCue(m_endingNext); });
}

void ShopsWindow::paintScene(QPainter& p, QSize size)
{
    ShopsScene::paintStreet(p, size, m_walker.streetPosition());
}

QWidget* ShopsWindow::answerBox() const
{
    return Text1;
}

// ---- The frame's hooks ----

void ShopsWindow::hideBubbles()
{
    Bubble1->hide();
    Bubble2->hide();
}

void ShopsWindow::StartGame(int mode)
{
    GameWindow::StartGame(mode);
    m_mode = mode;
    StartRound();
}

void ShopsWindow::RestartRound()
{
    // A replayed ending may still be speaking; the new round starts quiet.
    stopGameTimers();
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
    closeDoors();
    GameWindow::StopGame();
}

// ---- The round ----

void ShopsWindow::StartRound()
{
    m_endingNext = -1;
    ReplyKind = NoReply;
    m_walker.startRound();
    showWalker();
    setArrowsEnabled(true);
    Arrows->show();
    if (walkMode()) {
        Background->setFocus();
        return;
    }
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
        giveReply(describeShop(m_walker.shopHere(), true));
        return;
    }
    giveReply(m_round.greet());
    openRequest();
}

void ShopsWindow::LeaveShop()
{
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
    if (Text1->text().isEmpty() || !Text1->isEnabled())
        return;
    Text1->setEnabled(false);
    Command3->setEnabled(false);
    Background->setFocus();
    const Judgement judged = m_round.judge(Text1->text(), m_program.settings().AccuracyLevel, m_walker.shopHere());
    clearShopBubbles();
    if (isSale(judged.replyKind)) {
        for (int i = 0; i < MaxShopItems; ++i)
            Item[size_t(i)]->setText(m_round.list().line(i));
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
    Bubble3->say(endSpeech(m_round.points(), m_round.shopItems()), [this] { playEnding(); });
    // The bubble comes with the first recording.
    Bubble3->hide();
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
    if (!Arrows->isVisible() || !Arrow[StopArrow]->isEnabled())
        return false;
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
    return false;
}

void ShopsWindow::pressArrow(int arrow)
{
    TimerMoveMan1->stop();
    TimerMoveMan2->stop();
    TimerMoveMan3->stop();
    switch (m_walker.press(arrow)) {
    case PressResult::Stand:
        showWalker();
        break;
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
    const QPoint at = m_walker.anchor();
    Twips::move(ManAnchor, at.x(), at.y());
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
    setArrowsEnabled(false);
    m_car.start();
    Twips::move(Car, m_car.left(), CarTop);
    Car->show();
    TimerCar->start();
    play(CarSound);
}

void ShopsWindow::onCarTick()
{
    const CarTick happened = m_car.tick(m_walker.left());
    Twips::move(Car, m_car.left(), CarTop);
    switch (happened) {
    case CarTick::HitWalker:
        play(Scream);
        hideWalker();
        Twips::move(DeadMan, m_car.left(), DeadManTop);
        DeadMan->show();
        break;
    case CarTick::Gone:
        TimerCar->stop();
        Car->hide();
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
    return m_walker.shopSide() == Right ? Bubble2 : Bubble1;
}

void ShopsWindow::giveReply(const Judgement& reply)
{
    ReplyKind = reply.replyKind;
    SpeechBubble* bubble = shopBubble();
    (bubble == Bubble1 ? Bubble2 : Bubble1)->hide();
    bubble->say(reply.reply, [this] { replay(); });
    if (reply.replyKind == Description) {
        DescribedShop = reply.describedShop;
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
    if (ReplyKind == Description) {
        play(DescriptionOpening);
        SoundTimer2->start();
    } else if (isSale(ReplyKind)) {
        SoundTimer6->start();
        Timer3->start();
        showItemPicture(soldItem(ReplyKind), Picture3->isVisible());
    } else if (ReplyKind != NoReply) {
        SoundTimer1->start();
    }
}

void ShopsWindow::stopReply()
{
    for (Timer* timer : { SoundTimer1, SoundTimer2, Timer3, SoundTimer6, Timer4 })
        timer->stop();
}

void ShopsWindow::onReplySound()
{
    play(replyRecording(ReplyKind));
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
    if (!Bubble1->isVisible() && !Bubble2->isVisible())
        return;
    const Recording recording = saleRecording(soldItem(ReplyKind));
    play(recording);
    showItemPicture(soldItem(ReplyKind), true);
    SoundTimer6->start(thanksDelay(m_program.recordingSize(recording.file)));
}

void ShopsWindow::onThanksSound()
{
    play(ThereYouAre);
    Timer4->start();
}

void ShopsWindow::onReplyEnd()
{
    const ReplyEnd end = endOfReply(ReplyKind, m_round.itemsBought(), walkMode() ? 0 : m_round.shopItems());
    if (end.clearBubbles) {
        clearShopBubbles();
        forgetItemPicture();
        removePicture(Picture4, m_goodsPicture);
    }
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
    Command3->setEnabled(!Text1->text().isEmpty());
    Text1->setCursorPosition(int(Text1->text().size()));
    Text1->setFocus();
}

void ShopsWindow::onRequestChanged()
{
    const bool written = !Text1->text().isEmpty();
    if (written)
        clearShopBubbles();
    Command3->setEnabled(written && Text1->isEnabled());
}

// ---- The end of a round ----

void ShopsWindow::playEnding()
{
    for (Timer* timer : { SoundTimer3, SoundTimer2, SoundTimer4, SoundTimer5 })
        timer->stop();
    if (m_ending.isEmpty())
        return;
    m_endingNext = 0;
    SoundTimer3->start(m_ending.front().delayMs);
}

Timer* ShopsWindow::endingTimerFor(int index) const
{
    if (index == 0)
        return SoundTimer3;
    if (index == 1)
        return SoundTimer2;
    return index == int(m_ending.size()) - 1 ? SoundTimer5 : SoundTimer4;
}

void ShopsWindow::onEndingCue(int index)
{
    if (index < 0 || index >= int(m_ending.size()))
        return;
    play(m_ending[index].recording);
    if (index == 0) {
        Bubble3->show();
        Command2->hide();
    }
    if (index + 1 < int(m_ending.size())) {
        m_endingNext = index + 1;
        endingTimerFor(index + 1)->start(m_ending[index + 1].delayMs);
        return;
    }
    m_endingNext = -1;
    showAgainPanel();
}

// ---- The list, the phrases and the pictures ----

bool ShopsWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool moved = type == QEvent::MouseMove || type == QEvent::Enter;
    for (int i = 0; i < MaxShopItems; ++i) {
        if (watched != Item[size_t(i)])
            continue;
        if (moved) {
            onListLineHover(i);
            // The list panel below must not hear it: there the picture goes.
            return type == QEvent::MouseMove;
        }
        if (type == QEvent::MouseButtonDblClick) {
            onListLineDoubleClick(i);
            return true;
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (watched != Speak[size_t(i)])
            continue;
        if (moved && Bubble1->isVisible() && !Bubble2->isVisible())
            forgetItemPicture();
        if (type == QEvent::MouseButtonDblClick) {
            onPhraseDoubleClick(i);
            return true;
        }
        if (type == QEvent::MouseMove)
            return true;
    }
    if (moved && (watched == Label1 || watched == Picture1 || watched == Background)) {
        forgetItemPicture();
        if (watched == Label1 && type == QEvent::MouseMove)
            return true;
    }
    // A click on the box while a reply is ending ends it at once.
    if (watched == Text1 && type == QEvent::MouseButtonPress && Timer4->isEnabled()) {
        Timer4->stop();
        onReplyEnd();
    }
    return GameWindow::eventFilter(watched, event);
}

void ShopsWindow::onListLineHover(int line)
{
    if (PictureTimer1->isEnabled())
        return;
    const int item = m_round.list().itemOnLine(line);
    if (item != 0 && item == m_pictureItem)
        return;
    removePicture(Picture3, m_itemPicture);
    m_pictureItem = 0;
    if (item == 0)
        return;
    showItemPicture(item, false);
    PictureTimer1->start();
}

void ShopsWindow::forgetItemPicture()
{
    PictureTimer1->stop();
    m_pictureItem = 0;
    removePicture(Picture3, m_itemPicture);
}

void ShopsWindow::showItemPicture(int item, bool shown)
{
    m_pictureItem = item;
    m_itemPicture = m_program.pictures().load(itemPicture(item));
    Picture3->repaintPicture();
    if (shown)
        Picture3->show();
}

void ShopsWindow::removePicture(PictureBox* box, QPixmap& picture)
{
    box->hide();
    picture = QPixmap();
    box->repaintPicture();
}

void ShopsWindow::showGoodsPicture(int shopNumber)
{
    const QPoint at = goodsPicturePlace(walkMode(), m_walker.shopSide());
    Twips::move(Picture4, at.x(), at.y());
    m_goodsPicture = m_program.pictures().load(goodsPicture(shopNumber));
    Picture4->repaintPicture();
    Picture4->show();
}

void ShopsWindow::onPhraseDoubleClick(int phrase)
{
    if (!easyGame() || !Text1->isVisible() || !Text1->isEnabled())
        return;
    forgetItemPicture();
    removePicture(Picture4, m_goodsPicture);
    const Speech said = phrase == 0 ? wishPhrase() : pleasePhrase();
    putRequest(insertPhrase(Text1->text(), Text1->cursorPosition(), said.german));
}

void ShopsWindow::onListLineDoubleClick(int line)
{
    if (!easyGame() || !Text1->isVisible() || !Text1->isEnabled())
        return;
    forgetItemPicture();
    removePicture(Picture4, m_goodsPicture);
    const QString text = m_round.list().line(line);
    if (text.isEmpty())
        return;
    putRequest(insertListLine(Text1->text(), Text1->cursorPosition(), text));
}

void ShopsWindow::putRequest(const Edit& edit)
{
    Text1->setText(edit.text);
    Text1->setCursorPosition(edit.cursor);
    Text1->setFocus();
}
