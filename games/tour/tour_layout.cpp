// The controls and timers of the "Deutschlandreise" window, at their
// places on the map and on the card beside it.

#include "games/tour/tour_controls.h"
#include "games/tour/tour_scene.h"
#include "games/tour/tour_window.h"
#include "shell/dialogs/option_controls.h"
#include "shell/frame/animated_picture.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/controls.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>

using namespace Tour;
using namespace Qt::StringLiterals;

namespace {
// All sizes and places in this file are in twips.
constexpr int TokenSize = 240;
constexpr int TownSpotSize = 165;
constexpr int SpotSize = 90;
// Bubble2 sits just under Bubble1: 1320 + 1290 = 2610, which leaves a 30 twip gap before 2640.
constexpr TwipsRect Bubble1Place { 7440, 1320, 3885, 1290 };
constexpr TwipsRect Bubble2Place { 7440, 2640, 3885, 1290 };
constexpr TwipsRect TurnTextPlace { 420, 255, 3015, 735 };
constexpr TwipsRect AnswerBoxPlace { 8460, 4920, 1695, 465 };
constexpr TwipsRect DiePlace { 8880, 3960, 750, 750 };
// The number word has the same top as the answer box and a narrower width.
constexpr TwipsRect DiceWordPlace { 8565, 4920, 1455, 465 };
constexpr TwipsRect ComDicePlace { 8340, 5040, 1935, 555 };
constexpr TwipsRect ComContinuePlace { 8580, 5520, 1455, 555 };
constexpr TwipsRect TownFrame1Place { 7380, 1320, 3900, 3660 };
// The list card lies inside the choice card's area, 180 twips in from the left and 360 from the
// top.
constexpr TwipsRect TownFrame2Place { 7560, 1680, 3600, 2940 };
// Index 0 is unused, so players 1 and 2 index these arrays directly; the second disc and name sit
// 480 twips below the first.
constexpr std::array<QPoint, 3> DiscPlaces { QPoint(), QPoint(7800, 6300), QPoint(7800, 6780) };
constexpr std::array<QPoint, 3> NamePlaces { QPoint(), QPoint(8280, 6240), QPoint(8280, 6720) };
constexpr QSize NameSize { 2880, 375 };
const QColor PanelBlue(0xA4, 0xC8, 0xF0);

void fill(QWidget* widget, QColor colour)
{
    // Window and Base are both filled, so the colour covers labels as well as editable boxes,
    // always with black text.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Text, Qt::black);
    widget->setPalette(pal);
}

void makeBordered(QLabel* label, QColor colour)
{
    label->setFrameShape(QFrame::Box);
    fill(label, colour);
}

// A picture of the map that the mouse passes through to the map, which
// gives the answer box its focus back.
PictureBox* mapPicture(QWidget* parent, const QString& name, PictureBox::Painter painter)
{
    // Because the picture passes mouse events through, clicks land on the map widget underneath.
    auto* picture = new PictureBox(name, parent, std::move(painter));
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    return picture;
}

// The position in the two columns of choices, 0..11, of a town.
int choicePosition(int town)
{
    // A town missing from TownChoiceOrder falls back to position 0 and would share the first
    // place.
    for (int i = 0; i < TownCount; ++i)
        if (TownChoiceOrder[size_t(i)] == town)
            return i;
    return 0;
}
} // namespace

void TourWindow::buildMap()
{
    for (int i = 0; i < TownCount; ++i) {
        PictureBox* spot = mapPicture(
            Background, u"TownSpot(%1)"_s.arg(i), [](QPainter& p, QSizeF size) { TourScene::paintTownSpot(p, size); });
        // Each town spot is centred on nothing: its top left corner goes at the town's spot point.
        Twips::place(spot, Towns[size_t(i)].spot.x(), Towns[size_t(i)].spot.y(), TownSpotSize, TownSpotSize);
        TownSpot[size_t(i)] = spot;
    }
    for (const Square& square : Squares) {
        // Squares without a spot are skipped; Spot is indexed by the square's spot number, not by
        // the square.
        if (square.spot < 0)
            continue;
        PictureBox* spot = mapPicture(Background, u"Spot(%1)"_s.arg(square.spot),
            [](QPainter& p, QSizeF size) { TourScene::paintSpot(p, size); });
        Twips::place(spot, square.spotPlace.x(), square.spotPlace.y(), SpotSize, SpotSize);
        spot->hide();
        Spot[size_t(square.spot)] = spot;
    }
    // Both bikes and the double token start on the first square's bike place.
    const QPoint start = Squares[0].bike;
    for (int player = 1; player <= 2; ++player) {
        PictureBox* bike = mapPicture(Background, u"Bike(%1)"_s.arg(player),
            [this, player](QPainter& p, QSizeF size) { TourScene::paintBike(p, size, m_players.colour(player - 1)); });
        Twips::place(bike, start.x(), start.y(), TokenSize, TokenSize);
        bike->hide();
        Bike[size_t(player)] = bike;
    }
    TwoTokens = mapPicture(Background, u"TwoTokens"_s, [this](QPainter& p, QSizeF size) {
        TourScene::paintTwoTokens(p, size, m_players.colour(0), m_players.colour(1));
    });
    Twips::place(TwoTokens, start.x(), start.y(), TokenSize, TokenSize);
    TwoTokens->hide();
    // The names lie above the bikes, where "Die Städte ansehen" shows them.
    for (int i = 0; i < TownCount; ++i) {
        // The label is made with an empty rectangle, and placeFitted then places it at the town's
        // label point.
        QLabel* name = Controls::label(Background, u"TownName(%1)"_s.arg(i), Towns[size_t(i)].name, { 0, 0, 0, 0 },
            designFont(u"Verdana"_s, 9.75, true), Qt::AlignCenter);
        makeBordered(name, QColor(255, 255, 225));
        Controls::placeFitted(name, Towns[size_t(i)].label.x(), Towns[size_t(i)].label.y());
        // The names let clicks through, so they never block the map beneath them.
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        TownName[size_t(i)] = name;
    }
}

void TourWindow::buildPlayers()
{
    for (int player = 1; player <= 2; ++player) {
        PictureBox* disc
            = mapPicture(Background, u"ColourDisk(%1)"_s.arg(player), [this, player](QPainter& p, QSizeF size) {
                  TourScene::paintColourDisc(p, size, m_players.colour(player - 1));
              });
        // DiscPlaces is indexed by player, and its entry 0 is never used.
        const QPoint at = DiscPlaces[size_t(player)];
        Twips::place(disc, at.x(), at.y(), TokenSize, TokenSize);
        disc->hide();
        ColourDisk[size_t(player)] = disc;
    }
    // Label3 and Label6 hold the players' names beside discs 1 and 2.
    Label3 = Controls::label(Background, u"Label3"_s, QString(),
        { NamePlaces[1].x(), NamePlaces[1].y(), NameSize.width(), NameSize.height() }, comicFont(12),
        Qt::AlignLeft | Qt::AlignVCenter);
    Label6 = Controls::label(Background, u"Label6"_s, QString(),
        { NamePlaces[2].x(), NamePlaces[2].y(), NameSize.width(), NameSize.height() }, comicFont(12),
        Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* label : { Label3, Label6 }) {
        fill(label, PanelBlue);
        // An indent keeps the name off the label's left edge.
        label->setIndent(6);
    }
}

void TourWindow::buildBubbles()
{
    const auto painter = [](QPainter& p, QSizeF size) { TourScene::paintBubble(p, size); };
    Bubble1 = addBubble(u"Bubble1"_s, u"Label1"_s, Bubble1Place, TurnTextPlace, painter);
    Bubble2 = addBubble(u"Bubble2"_s, u"Label2"_s, Bubble2Place, TurnTextPlace, painter);
    Label1 = Bubble1->textLabel();
    Label2 = Bubble2->textLabel();
    for (SpeechBubble* bubble : { Bubble1, Bubble2 }) {
        bubble->textLabel()->setFont(comicFont(12));
        // Only the words replay; the rest of the bubble is part of the scene.
        bubble->setReplayOnTextOnly(true);
        connect(bubble, &SpeechBubble::clickedBesideText, this, &TourWindow::refocusAnswerBox);
    }
}

void TourWindow::buildAnswer()
{
    // The white frame gives the box its border, and TextAnswer sits inside it 45 twips in from
    // each side and 30 from top and bottom: 1695 - 90 = 1605 wide.
    AnswerBox = new QFrame(Background);
    AnswerBox->setObjectName(u"AnswerBox"_s);
    AnswerBox->setFrameShape(QFrame::Box);
    fill(AnswerBox, Qt::white);
    Twips::place(AnswerBox, AnswerBoxPlace);
    TextAnswer = new TourAnswerBox(u"TextAnswer"_s, AnswerBox);
    TextAnswer->setFont(comicFont(14.25));
    fill(TextAnswer, Qt::white);
    Twips::place(TextAnswer, 45, 30, AnswerBoxPlace.width - 90, AnswerBoxPlace.height - 60);
    // The box starts disabled and hidden until a question opens it.
    TextAnswer->setEnabled(false);
    AnswerBox->hide();
    connect(TextAnswer, &TourAnswerBox::enterPressed, this, &TourWindow::onEnter);
    // A key refused by filterKey only beeps; nothing is typed.
    connect(TextAnswer, &TourAnswerBox::refused, this, [this] { m_program.beep(); });

    ComContinue = Controls::button(Background, u"ComContinue"_s, u"OK"_s, u" Continue "_s, ComContinuePlace);
    connect(ComContinue, &QPushButton::clicked, this, &TourWindow::onContinue);
}

void TourWindow::buildDie()
{
    DiceStop = new PictureBox(u"DiceStop"_s, Background, [this](QPainter& p, QSizeF size) {
        // The still face of the current DiceFace is loaded at each repaint and scaled to the
        // widget's size.
        const QPixmap face = m_program.pictures().load(stillDieFile(DiceFace));
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRectF(QPointF(0, 0), size), face, QRectF(face.rect()));
    });
    DiceStop->setAttribute(Qt::WA_TransparentForMouseEvents);
    Twips::place(DiceStop, DiePlace);
    DiceStop->hide();
    // The tumbling animation and the still face share DiePlace, so one replaces the other.
    DiceRoll = new AnimatedPicture(u"DiceRoll"_s, Background);
    Twips::place(DiceRoll, DiePlace);
    DiceRoll->hide();
    DiceWord = Controls::label(Background, u"DiceWord"_s, QString(), DiceWordPlace, comicFont(14.25), Qt::AlignCenter);
    makeBordered(DiceWord, Qt::white);
    ComDice = Controls::button(Background, u"ComDice"_s, u"Würfeln"_s, u" Throw the dice "_s, ComDicePlace);
    connect(ComDice, &QPushButton::clicked, this, &TourWindow::throwDie);
}

void TourWindow::buildTownFrames()
{
    const auto card = [](QPainter& p, QSizeF size) { TourScene::paintTownCard(p, size); };
    const Speech question = townQuestionSpeech();
    TownFrame1 = new PictureBox(u"TownFrame1"_s, Background, card);
    Twips::place(TownFrame1, TownFrame1Place);
    TownFrame1->hide();
    TownFrame2 = new PictureBox(u"TownFrame2"_s, Background, card);
    Twips::place(TownFrame2, TownFrame2Place);
    TownFrame2->hide();
    for (PictureBox* frame : { TownFrame1, TownFrame2 }) {
        const int number = frame == TownFrame1 ? 1 : 2;
        // Both cards show the same question, inset 120 twips: in TownFrame1 it is 3900 - 240 =
        // 3660 wide.
        QLabel* label = Controls::label(frame, u"TownQuestion(%1)"_s.arg(number), question.german, question.english,
            { 120, 120, (frame == TownFrame1 ? TownFrame1Place : TownFrame2Place).width - 240, 435 },
            comicFont(12, true), Qt::AlignCenter);
        label->show();
        connect(frame, &PictureBox::clicked, this, &TourWindow::refocusAnswerBox);
    }

    for (int town = 0; town < TownCount; ++town) {
        const int at = choicePosition(town);
        auto* option = new OptionButton(u"TownOption(%1)"_s.arg(town), townOptionCaption(town), TownFrame1);
        option->setFont(comicFont(12));
        // Two columns of six choices: at 0..5 fall in the left column and 6..11 in the right, so
        // at = 7 gives x = 240 + 1800 = 2040 and y = 600 + 390 = 990.
        Twips::place(option, 240 + (at / 6) * 1800, 600 + (at % 6) * 390, 1740, 375);
        // The window filters each option's events.
        option->installEventFilter(this);
        connect(option, &QRadioButton::clicked, this, [this, town] { chooseTown(town); });
        TownOption[size_t(town)] = option;

        // The plain list on TownFrame2 keeps the same order on a tighter grid: at = 7 gives x =
        // 360 + 1680 = 2040 and y = 600 + 360 = 960.
        QLabel* name = Controls::label(TownFrame2, u"TownList(%1)"_s.arg(town), Towns[size_t(town)].name,
            { 360 + (at / 6) * 1680, 600 + (at % 6) * 360, 1440, 345 }, comicFont(12),
            Qt::AlignLeft | Qt::AlignVCenter);
        name->show();
        TownList[size_t(town)] = name;
    }
    TownOK = Controls::button(TownFrame1, u"TownOK"_s, u"OK"_s, u" OK "_s, { 1222, 3000, 1455, 555 });
    TownOK->show();
    connect(TownOK, &QPushButton::clicked, this, &TourWindow::JudgeTown);
}

void TourWindow::buildTimers()
{
    // Entry 0 is unused, so the timers are numbered 1 to 4, the way onSoundTimer1 receives them.
    const std::array<int, 5> soundTimer1Ms { 0, SumSpeechStartMs, OperatorDesignMs, SecondNumberDesignMs,
        WhatMakesDesignMs };
    for (int tick = 1; tick <= 4; ++tick)
        SoundTimer1[size_t(tick)] = addTimer(u"SoundTimer1(%1)"_s.arg(tick), soundTimer1Ms[size_t(tick)], Tick::Once,
            [this, tick] { onSoundTimer1(tick); });
    const std::array<int, 3> soundTimer2Ms { ReplyDelayMs, DesignGapMs, ResultDelayMs };
    for (int element = 0; element < 3; ++element)
        SoundTimer2.push_back(addTimer(u"SoundTimer2(%1)"_s.arg(element), soundTimer2Ms[size_t(element)], Tick::Once,
            [this, element] { onSoundTimer2(element); }));
    // TownIndex is read when the timer fires, not when it is built.
    SoundTimer3 = addTimer(u"SoundTimer3"_s, TownNameDelayMs, Tick::Once, [this] { play(townRecording(TownIndex)); });
    // When the throw's time is up, the number word appears above the die and the bikes start
    // moving.
    TimerWait = addTimer(u"TimerWait"_s, DieRollMs, Tick::Once, [this] {
        DiceWord->setText(numberWord(DiceValue));
        DiceWord->show();
        DiceWord->raise();
        TimerMoveBikes->start();
    });
    // This is the only repeating timer here; it fires once per bike step until it is stopped.
    TimerMoveBikes = addTimer(u"TimerMoveBikes"_s, BikeStepMs, Tick::Repeating, [this] { onMoveTick(); });
    TimerDice = addTimer(u"TimerDice"_s, 100, Tick::Once, [this] { onDieFrame(); });
}
