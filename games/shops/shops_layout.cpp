/*
 * Creates the shops window's widgets and places each one in twips on the design. buildStreet,
 * buildWalker, buildBubbles and buildPanels each create children of Background and position them
 * with Twips::place, and many of these start hidden. Picture widgets are PictureBox instances
 * whose painter lambdas call ShopsScene functions. The decorations and figures ignore the mouse so
 * that Background beneath them receives it. The panels install the window as event filter on the
 * list paper, its title and lines, the phrases and the request box, and connect the request box,
 * the OK button and the arrow buttons to the window's handlers.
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

#include <QLabel>
#include <QPainter>

using namespace Shops;
using namespace Qt::StringLiterals;

// The window's controls, each in its place of the design.

namespace {
// Each place array holds one entry per side, at index 0 and 1, and is read by the side loops in
// buildStreet.
constexpr std::array<TwipsRect, 2> RoofPlaces { { { 1065, 15, 2955, 1980 }, { 6615, 15, 2940, 1980 } } };
constexpr std::array<TwipsRect, 2> DoorPlaces { { { 2175, 2595, 690, 900 }, { 7755, 2595, 690, 900 } } };
constexpr std::array<TwipsRect, 2> SignPlaces { { { 1140, 2055, 2820, 315 }, { 6680, 2040, 2820, 330 } } };
// Where each arrow lies on its panel: stop, up, right, down, left.
constexpr std::array<QPoint, 5> ArrowPlaces { { { 555, 495 }, { 555, 0 }, { 1110, 480 }, { 555, 990 }, { 0, 480 } } };
constexpr int ManHeight = 600;
constexpr TwipsRect ItemPicturePlace { 2640, 6300, 2490, 1800 };
constexpr QSize GoodsPictureSize { 3795, 2520 };

// These widths match the design widths in paintWalker, so each walker box has the same shape as
// its drawing. Only walking left or right is 300 wide.
int manWidth(int picture)
{
    return picture == Figure::WalkLeft || picture == Figure::WalkRight ? 300 : 255;
}

// A white panel of the designs with a thin frame.
PictureBox* whitePanel(QWidget* parent, const QString& name, const TwipsRect& place)
{
    // The panel repaints at whatever size it is given, because the painter receives the current
    // size.
    auto* panel = new PictureBox(
        name, parent, [](QPainter& p, QSizeF size) { ShopsScene::paintPanel(p, QRectF(QPointF(0, 0), size)); });
    Twips::place(panel, place);
    panel->hide();
    return panel;
}

// Puts a loaded picture into a picture box, framed like a photograph.
void framedPicture(PictureBox* box, const QPixmap* picture)
{
    // The lambda holds a pointer to the window's pixmap, not a copy, so that pixmap must outlive
    // the box. Assigning a new pixmap and calling repaintPicture changes what shows, and a null
    // pixmap draws nothing.
    box->setPainter([picture](QPainter& p, QSizeF size) {
        if (!picture->isNull())
            ShopsScene::paintPhoto(p, QRectF(QPointF(0, 0), size), *picture);
    });
}
} // namespace

void ShopsWindow::buildStreet()
{
    // Every decoration is a child of Background, placed in twips and transparent to the mouse.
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
    // Only the first roof is hidden here.
    Roof[0]->hide();
    House = decoration(u"House"_s, { 4020, 630, 2610, 2865 },
        [](QPainter& p, QSizeF size) { ShopsScene::paintHouse(p, QRectF(QPointF(0, 0), size)); });
    for (int side = 0; side < 2; ++side) {
        Door2[size_t(side)] = decoration(u"Door2(%1)"_s.arg(side), DoorPlaces[size_t(side)],
            [](QPainter& p, QSizeF size) { ShopsScene::paintDoor(p, QRectF(QPointF(0, 0), size), false); });
        // Door2 and Door1 share one place per side. Door1 is created later, so it lies above
        // Door2, and it starts hidden, which leaves Door2 visible until Door1 is shown.
        Door1[size_t(side)] = decoration(u"Door1(%1)"_s.arg(side), DoorPlaces[size_t(side)],
            [](QPainter& p, QSizeF size) { ShopsScene::paintDoor(p, QRectF(QPointF(0, 0), size), true); });
        Door1[size_t(side)]->hide();
        // The sign text is white, and the label is transparent to the mouse so clicks reach the
        // street.
        QLabel* sign = Controls::label(Background, u"ShopLabel(%1)"_s.arg(side), QString(), SignPlaces[size_t(side)],
            designFont(u"MS Sans Serif"_s, 12, true), Qt::AlignCenter);
        QPalette white = sign->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        sign->setPalette(white);
        sign->setAttribute(Qt::WA_TransparentForMouseEvents);
        sign->show();
        ShopLabel[size_t(side)] = sign;
    }
    // This comes after the loop, once both sign labels are stored in ShopLabel.
    showSigns();
    // CoverUp is created after the other street decorations, so it lies above them when shown.
    CoverUp = decoration(u"CoverUp"_s, { 120, 120, 9615, 4215 },
        [](QPainter& p, QSizeF size) { ShopsScene::paintCoverUp(p, QRectF(QPointF(0, 0), size)); });
    CoverUp->hide();
}

void ShopsWindow::buildWalker()
{
    // The flattened walker uses the 810 by 150 design size of paintDeadMan, starting at the
    // walker's left edge.
    DeadMan = new PictureBox(u"DeadMan"_s, Background,
        [](QPainter& p, QSizeF size) { ShopsScene::paintDeadMan(p, QRectF(QPointF(0, 0), size)); });
    DeadMan->setAttribute(Qt::WA_TransparentForMouseEvents);
    Twips::place(DeadMan, StartLeft, DeadManTop, 810, 150);
    DeadMan->hide();
    // The index i is passed to paintWalker as the picture number, so Man's order follows
    // Shops::Figure's numbering.
    for (int i = 0; i < int(Man.size()); ++i) {
        auto* picture = new PictureBox(u"Man(%1)"_s.arg(i), Background,
            [i](QPainter& p, QSizeF size) { ShopsScene::paintWalker(p, i, QRectF(QPointF(0, 0), size)); });
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        Twips::place(picture, StartLeft, PavementTop, manWidth(i), ManHeight);
        picture->hide();
        Man[size_t(i)] = picture;
    }
    // ManAnchor is a hidden, mouse-transparent widget with a standing walker's width, placed at
    // the walker's start.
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
    // shopBubble makes a painter lambda for one side, so each shopkeeper's bubble is drawn for its
    // own side.
    const auto shopBubble = [](int side) {
        return [side](QPainter& p, QSizeF size) { ShopsScene::paintShopBubble(p, QRectF(QPointF(0, 0), size), side); };
    };
    Bubble1 = addBubble(
        u"Bubble1"_s, u"BubbleSpk1"_s, { 2640, 3480, 4650, 1500 }, { 345, 420, 3945, 705 }, shopBubble(Left));
    Bubble2 = addBubble(
        u"Bubble2"_s, u"BubbleSpk2"_s, { 3240, 3480, 4650, 1500 }, { 360, 450, 3945, 705 }, shopBubble(Right));
    Bubble3 = addBubble(u"Bubble3"_s, u"BubbleSpk3"_s, { 480, 5760, 3900, 1290 }, { 450, ScoreTextTop, 3015, 735 },
        [](QPainter& p, QSizeF size) { ShopsScene::paintEndBubble(p, QRectF(QPointF(0, 0), size)); });
    // The end bubble's text label is also stored as BubbleSpk3.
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
    // Picture3 and Picture4 are created without a painter; framedPicture gives each one its pixmap
    // painter.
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
    // The filter lets moving over the blank list paper clear the item picture.
    Picture1->installEventFilter(this);
    const Speech title = listTitle();
    Label1 = Controls::label(
        Picture1, u"Label1"_s, title.german, title.english, { 120, 0, 2895, 435 }, comicFont(14.25, true));
    Label1->show();
    // Mouse tracking lets MouseMove reach the filter without a button held.
    Label1->setMouseTracking(true);
    Label1->installEventFilter(this);
    for (int i = 0; i < MaxShopItems; ++i) {
        // The lines are 360 twips apart, starting below the title at 480.
        QLabel* line = Controls::label(Picture1, u"Item(%1)"_s.arg(i), QString(), { 120, 480 + 360 * i, 2895, 375 },
            comicFont(12), Qt::AlignLeft | Qt::AlignVCenter);
        line->show();
        line->setMouseTracking(true);
        line->installEventFilter(this);
        Item[size_t(i)] = line;
    }

    Picture2 = whitePanel(Background, u"Picture2"_s, { 6000, 6240, 1695, 975 });
    // Phrase 0 is the wish phrase and phrase 1 the please phrase, the same order
    // onPhraseDoubleClick uses.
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
    // The box only signals Enter, so the game decides what the key does.
    connect(Text1, &RequestBox::enterPressed, this, [this] {
        // Enter in the empty box asks for nothing.
        if (!Text1->text().isEmpty())
            JudgeRequest();
    });
    // Typing a character removes the shop's goods picture.
    connect(Text1, &RequestBox::keyTyped, this, [this] { removePicture(Picture4, m_goodsPicture); });
    // Every text change, whether typed or set by putRequest, goes to onRequestChanged.
    connect(Text1, &QLineEdit::textChanged, this, &ShopsWindow::onRequestChanged);

    Command3 = Controls::button(Background, u"Command3"_s, u"OK"_s, QString(), { 5880, 7800, 1575, 555 });
    connect(Command3, &QPushButton::clicked, this, &ShopsWindow::JudgeRequest);

    Arrows = new QWidget(Background);
    Arrows->setObjectName(u"Arrows"_s);
    Twips::place(Arrows, 240, 6600, 1695, 1515);
    // k is both the index into ArrowPlaces and the argument to pressArrow: 0 stop, 1 up, 2 right,
    // 3 down, 4 left.
    for (int k = 0; k < 5; ++k) {
        auto* arrow = new ArrowButton(k, Arrows);
        Twips::place(arrow, ArrowPlaces[size_t(k)].x(), ArrowPlaces[size_t(k)].y(), 555, 495);
        connect(arrow, &QAbstractButton::clicked, this, [this, k] { pressArrow(k); });
        Arrow[size_t(k)] = arrow;
    }
    Arrows->hide();
}
