/*
 * Builds every child widget of the window once and connects its signals. Sibling widgets made
 * later lie above earlier ones, so `buildFigures` makes the bank robbers, then the roller screen
 * through `buildScreen`, then the police figures that stand on the screen. Each figure gets
 * clickable garment hot spots, numbered in one run across all four figures in the `Clicker` array.
 * The bubbles, colour panel and description row are built by their own methods. Most controls send
 * mouse movement to `hideSwatch` and clicks to `onSceneClicked`, and several start hidden.
 */
#include "games/robbers/robbers_window.h"

#include "games/robbers/robbers_controls.h"
#include "games/robbers/robbers_places.h"
#include "games/robbers/robbers_texts.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/controls.h"
#include "shell/frame/mouse_label.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/roller_screen.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"

#include <QFrame>
#include <QLabel>

// The window's controls, each made once in its place.

using namespace Qt::StringLiterals;
using namespace Robbers;
using namespace RobbersPlaces;
using RobbersScene::Figure;

void RobbersWindow::buildFigures()
{
    // Made from the lowest up: the robbers, the screen over them, then the
    // figures the learner colours in, which stand on the screen.
    const auto figure = [this](const QString& name, const TwipsRect& place, Figure kind, int which) {
        // `which` 0 picks the robbers' colours and 1 the police figures' colours; the paint lambda
        // reads `RobberColour` or `PoliceColour` through `this` at each paint, so a change to
        // those arrays shows on the next repaint.
        const bool robber = which == 0;
        const int width = place.width;
        auto* picture = new PictureBox(name, Background, [this, kind, width, robber](QPainter& p, QSizeF size) {
            const bool man = kind == Figure::Man;
            RobbersScene::paintFigure(
                p, size, kind, width, figureColours(robber ? RobberColour : PoliceColour, man), robber);
        });
        Twips::place(picture, place);
        connect(picture, &PictureBox::clicked, this, &RobbersWindow::onSceneClicked);
        connect(picture, &PictureBox::mouseMoved, this, &RobbersWindow::hideSwatch);
        return picture;
    };
    const auto spots = [this](PictureBox* picture, Figure kind, int width, int first) {
        int index = first;
        for (const RobbersScene::GarmentSpot& spot : RobbersScene::garmentSpots(kind, width)) {
            // The man's garments count from 1 and the woman's from `GarmentsEach + 1`, so both
            // figures share one garment numbering for the tips.
            const int garment = (kind == Figure::Man ? 1 : GarmentsEach + 1) + spot.garment;
            PictureBox* clicker
                = Controls::hotSpot(picture, u"Clicker(%1)"_s.arg(index), garmentTip(garment), spot.place);
            connect(clicker, &PictureBox::mouseMoved, this, &RobbersWindow::hideSwatch);
            // `std::array` indexing is unchecked, so the spot lists of all four figures together
            // must not exceed the 22 entries of `Clicker`.
            Clicker[size_t(index++)] = clicker;
        }
        return index;
    };
    Picture1[0] = figure(u"Picture1(0)"_s, BankManPlace, Figure::Man, 0);
    Picture2[0] = figure(u"Picture2(0)"_s, BankWomanPlace, Figure::Woman, 0);
    // The bank figures' hot spots take indices from 0, and `next` carries the running index on to
    // the police figures below.
    int next = spots(Picture1[0], Figure::Man, BankManPlace.width, 0);
    next = spots(Picture2[0], Figure::Woman, BankWomanPlace.width, next);

    buildScreen();

    Picture1[1] = figure(u"Picture1(1)"_s, PoliceManPlace, Figure::Man, 1);
    Picture2[1] = figure(u"Picture2(1)"_s, PoliceWomanPlace, Figure::Woman, 1);
    next = spots(Picture1[1], Figure::Man, PoliceManPlace.width, next);
    spots(Picture2[1], Figure::Woman, PoliceWomanPlace.width, next);
    // Only the bank figures show at first; the police figures start hidden.
    Picture1[1]->hide();
    Picture2[1]->hide();
}

void RobbersWindow::buildScreen()
{
    Scrn = new RollerScreen(
        u"Scrn"_s, Background, ScreenDownHeight, RobbersScene::ScreenRollerTw, RobbersScene::paintScreenCloth);
    Twips::place(Scrn, ScreenPlace);
    // A click on the screen puts the focus back on the answer instead of counting as a scene
    // click.
    connect(Scrn, &RollerScreen::clicked, this, &RobbersWindow::refocusAnswer);
    connect(Scrn, &RollerScreen::mouseMoved, this, &RobbersWindow::hideSwatch);

    Label3 = new MouseLabel(u"Label3"_s, Scrn);
    Label3->setFont(comicFont(12));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    Label3->setFrameShape(QFrame::Box);
    setGround(Label3, Qt::white);
    setTextColour(Label3, NormalText);
    Twips::place(Label3, 240, 1080, 2895, PlaceLabelHeightBank);
    Label3->hide();
    // The label's own text decides which recording plays: the bank recording when `atBankLabel`
    // accepts it, otherwise the police-station one.
    connect(Label3, &MouseLabel::clicked, this,
        [this] { play(atBankLabel(Label3->text()) ? BankRecording : PoliceStationRecording); });

    // `Command4` and `Label3` are children of the screen, so their places are measured from the
    // screen's corner, not the window's.
    Command4 = Controls::button(Scrn, u"Command4"_s, u"OK"_s, QString(), { 960, 2880, 1395, 555 });
    connect(Command4, &QPushButton::clicked, this, &RobbersWindow::onPlaceOk);
}

void RobbersWindow::buildBubbles()
{
    // Each label lies on the scene at its own place; its bubble is drawn
    // behind it.
    const auto bubble = [this](const QString& name, const QString& label, int left, int top,
                            const TwipsRect& labelPlace, bool tailLeft) {
        // The bubble takes its own rectangle, and the label's place is given relative to the
        // bubble. For example, `Bubble1` sits at (0, 1920) and its label at (390, 2190), which
        // gives an offset of (390, 270).
        SpeechBubble* made = addBubble(name, label, { left, top, BubbleWidth, BubbleHeight },
            { labelPlace.left - left, labelPlace.top - top, labelPlace.width, labelPlace.height },
            [tailLeft](QPainter& p, QSizeF size) { RobbersScene::paintBubble(p, size, tailLeft); });
        made->textLabel()->setFont(comicFont(12));
        made->placeTextBeside(labelPlace);
        return made;
    };
    Bubble1 = bubble(u"Bubble1"_s, u"Label1"_s, 0, 1920, { 390, 2190, 3135, 675 }, false);
    Bubble2 = bubble(u"Bubble2"_s, u"Label2"_s, 0, 1920, DescribePlace, false);
    // The right-hand bubbles, at left 7560, draw their tails on the left; the ones at left 0 draw
    // them on the right.
    Bubble4 = bubble(u"Bubble4"_s, u"Label6"_s, 7560, 1920, { 7920, 2190, 3135, 675 }, true);
    Bubble5 = bubble(u"Bubble5"_s, u"Label8"_s, 0, 4800, { 390, 5070, 3135, 675 }, false);
    Bubble6 = bubble(u"Bubble6"_s, u"Label7"_s, 7560, 4800, { 7845, 5190, 3135, 435 }, true);
    Label1 = Bubble1->textLabel();
    Label2 = Bubble2->textLabel();
    Label6 = Bubble4->textLabel();
    // The pairing is crossed: `Bubble5` holds `Label8` and `Bubble6` holds `Label7`.
    Label8 = Bubble5->textLabel();
    Label7 = Bubble6->textLabel();
}

void RobbersWindow::buildColourPanel()
{
    Picture3 = new PictureBox(u"Picture3"_s, Background, RobbersScene::paintColourPanel);
    // The panel starts at the left place computed for the first police garment.
    Twips::place(Picture3, panelLeft(FirstPoliceGarment), PanelTop, 2535, 2175);
    Picture3->hide();
    connect(Picture3, &PictureBox::clicked, this, &RobbersWindow::onSceneClicked);
    connect(Picture3, &PictureBox::mouseMoved, this, &RobbersWindow::hideSwatch);

    // The heading is part of the panel: the mouse over it hides the swatch.
    auto* choose = new MouseLabel(u"ChooseLabel"_s, Picture3);
    choose->setText(ChooseText);
    setTip(choose, ChooseTip);
    choose->setFont(comicFont(12, true));
    setTextColour(choose, NormalText);
    Twips::place(choose, 240, 120, 1080, 375);
    connect(choose, &MouseLabel::mouseMoved, this, &RobbersWindow::hideSwatch);
    connect(choose, &MouseLabel::clicked, this, &RobbersWindow::onSceneClicked);
    ChooseLabel = choose;
    // The heading is shown on its own, so it appears whenever the hidden panel is shown.
    ChooseLabel->show();
    // The swatch is a plain `QLabel` with no mouse signals, and it stays hidden until a colour is
    // shown in it.
    ColourLabel = new QLabel(Picture3);
    ColourLabel->setObjectName(u"ColourLabel"_s);
    ColourLabel->setFrameShape(QFrame::Box);
    Twips::place(ColourLabel, 1440, 120, 735, 375);
    ColourLabel->hide();
    for (int i = 0; i < ColourWordCount; ++i) {
        auto* word = new MouseLabel(u"Label(%1)"_s.arg(i), Picture3);
        word->setText(colourWordText(i));
        word->setFont(comicFont(12));
        setTextColour(word, NormalText);
        word->setCursor(Qt::PointingHandCursor);
        const QPoint at = colourWordPlace(i);
        Twips::place(word, at.x(), at.y(), 1080, 345);
        // Each word captures its own index by value, so hovering sends `onWordHover(i)` instead of
        // hiding the swatch, and a double click sends `onWordDoubleClick(i)`.
        connect(word, &MouseLabel::mouseMoved, this, [this, i] { onWordHover(i); });
        connect(word, &MouseLabel::doubleClicked, this, [this, i] { onWordDoubleClick(i); });
        Label[size_t(i)] = word;
    }
}

void RobbersWindow::buildDescriptionRow()
{
    DescBox = new QFrame(Background);
    DescBox->setObjectName(u"DescBox"_s);
    DescBox->setFrameShape(QFrame::Box);
    setGround(DescBox, Qt::white);
    // The box takes its left and width from `descriptionRow(false)` and its top and height from
    // the row constants.
    Twips::place(DescBox, descriptionRow(false).left, DescRowTop, descriptionRow(false).width, DescRowHeight);
    DescBox->hide();
    const QFont font = comicFont(14.25);
    // `DescText` and `NounLabel` are made with zero width here.
    DescText = Controls::label(DescBox, u"DescText"_s, QString(), { 60, DescPartTop, 0, DescPartHeight }, font);
    DescText->setWordWrap(false);
    DescText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    NounLabel = Controls::label(DescBox, u"NounLabel"_s, QString(), { 0, DescPartTop, 0, DescPartHeight }, font);
    NounLabel->setWordWrap(false);
    NounLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The row's non-grey look is applied only after both labels exist.
    setRowGrey(false);
    Text1 = new ColourAnswerBox(u"Text1"_s, DescBox);
    Text1->setFont(font);
    // The answer box accepts at most 20 characters.
    Text1->setMaxLength(20);
    Twips::place(Text1, 120, DescPartTop, 1395, 390);
    Text1->hide();
    connect(Text1, &ColourAnswerBox::enterPressed, this, &RobbersWindow::onEnter);
}
