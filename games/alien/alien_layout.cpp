/*
 * Builds Pongo's controls, each a child of Background or of a panel on it, placed in twips through
 * Twips::place and mostly left hidden for the flow in alien_window.cpp to show. Each build method
 * fills Pongo's own member pointers, which the flow then moves, fills and shows. The panels, the
 * body and the time track all send a click back to refocusAnswer, so clicking anywhere but a word
 * keeps the keyboard on the answer box. Decorations that must not catch the mouse are made
 * transparent to it, so clicks fall through to what lies under them.
 */
#include "games/alien/alien_layout.h"

#include "games/alien/alien_body.h"
#include "games/alien/alien_controls.h"
#include "games/alien/alien_scene.h"
#include "games/alien/alien_window.h"
#include "shell/frame/controls.h"
#include "shell/frame/drawing_surface.h"
#include "shell/frame/line_surface.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/platform/timer.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <numeric>

// The controls of Pongo, each in its place; the flow is in alien_window.cpp.

using namespace Alien;
using namespace AlienLayout;
using namespace Qt::StringLiterals;

namespace AlienLayout {
// Measures the text's advance in pixels on one line, adds one pixel of slack, and converts the sum
// to twips; a 40-pixel text gives 41 × Twips::PerPixel.
int fittedWidthTw(const QLabel* label)
{
    return (QFontMetrics(label->font()).horizontalAdvance(label->text()) + 1) * Twips::PerPixel;
}
} // namespace AlienLayout

namespace {
// Sets both WindowText and Text, so labels and line edits alike take the colour. The ground is set
// only when it is valid; the default QColor() is invalid and leaves the background alone.
void setColours(QWidget* widget, QColor text, QColor ground = QColor())
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    if (ground.isValid()) {
        pal.setColor(QPalette::Window, ground);
        pal.setColor(QPalette::Base, ground);
        // Without auto-fill the Window colour would not be painted behind the widget.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(pal);
}
} // namespace

void Pongo::buildSky()
{
    // Made first, so that the stars twinkle behind everything else.
    for (int i = 0; i < int(Star.size()); ++i) {
        // Every star starts at the same place, 255 by 375 twips, and its index in the name matches
        // its slot in Star.
        QLabel* star = Controls::label(
            Background, u"Star(%1)"_s.arg(i), u"*"_s, { 0, 0, 255, 375 }, comicFont(20, true), Qt::AlignCenter);
        setColours(star, QColor(255, 255, 0));
        star->setAttribute(Qt::WA_TransparentForMouseEvents);
        Star[size_t(i)] = star;
    }
    // A small square frame filled in the same yellow as its text, 30 by 30 twips, hidden until the
    // flow shows it.
    ShootingStar = new QFrame(Background);
    ShootingStar->setObjectName(u"ShootingStar"_s);
    setColours(ShootingStar, QColor(255, 255, 0), QColor(255, 255, 0));
    ShootingStar->setAttribute(Qt::WA_TransparentForMouseEvents);
    Twips::place(ShootingStar, 0, 900, 30, 30);
    ShootingStar->hide();
}

void Pongo::buildZwengi()
{
    // Body has no picture of its own: the sky shows through round him.
    Body = new LineSurface(u"Body"_s, Background);
    // The outline is painted over whatever Body holds, so the regions the flow fills stay under
    // the white lines.
    Body->setOverlay(AlienScene::paintOutline);
    Twips::place(Body, 2520, 840, BodySize.width(), BodySize.height());
    Body->hide();
    connect(Body, &PictureBox::mouseMoved, this, &Pongo::hideBodyLabel);
    connect(Body, &PictureBox::clicked, this, [this] { refocusAnswer(); });

    // Where spots overlap the smaller lies on top: eyes, nose and mouth
    // show their own words on the face.
    std::array<int, HotSpotCount> bySize {};
    // Spot indices ordered by the area of their rectangles, largest first; the stable sort keeps
    // equal areas in index order.
    std::iota(bySize.begin(), bySize.end(), 0);
    std::stable_sort(bySize.begin(), bySize.end(), [](int a, int b) {
        const QRect& pa = HotSpots[size_t(a)].place;
        const QRect& pb = HotSpots[size_t(b)].place;
        return pa.width() * pa.height() > pb.width() * pb.height();
    });
    // Children made later stack above earlier siblings, so creating the largest spots first leaves
    // the smallest on top.
    for (int spot : bySize) {
        const QRect& place = HotSpots[size_t(spot)].place;
        PictureBox* clicker = Controls::hotSpot(
            Body, u"Clicker(%1)"_s.arg(spot), QString(), { place.x(), place.y(), place.width(), place.height() });
        // The lambda captures the spot's index into HotSpots, not its place in the sorted order.
        connect(clicker, &PictureBox::mouseMoved, this, [this, spot] { onHotSpot(spot); });
        Clicker[size_t(spot)] = clicker;
    }

    PongoImage = new PictureBox(u"PongoImage"_s, Background, AlienScene::paintFlyingZwengi);
    PongoImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    PongoImage->hide();

    BodyLabel = Controls::label(
        Background, u"BodyLabel"_s, QString(), { 2280, 360, 2940, 405 }, comicFont(14.25), Qt::AlignCenter);
    setColours(BodyLabel, Qt::black, Qt::white);
    BodyLabel->setWordWrap(false);
}

void Pongo::buildBubbles()
{
    // Bubble1's text starts at GreetingText, one of the places the flow changes later; Bubble2's
    // text place stays fixed.
    Bubble1 = addBubble(u"Bubble1"_s, u"Speak1"_s, { 5160, 480, 3885, 1290 }, GreetingText,
        [](QPainter& p, QSizeF size) { AlienScene::paintBubble(p, size, true); });
    Speak1 = Bubble1->textLabel();
    Speak1->setFont(comicFont(12));
    Bubble2 = addBubble(u"Bubble2"_s, u"Speak2"_s, { 6120, 1440, 3885, 1290 }, { 345, 255, 3165, 735 },
        [](QPainter& p, QSizeF size) { AlienScene::paintBubble(p, size, false); });
    Speak2 = Bubble2->textLabel();
    Speak2->setFont(comicFont(12));
}

void Pongo::buildAnswerRow()
{
    AnswerBox = new PictureBox(u"AnswerBox"_s, Background,
        [](QPainter& p, QSizeF size) { AlienScene::paintPanel(p, size, QColor(255, 255, 255), QColor(90, 140, 90)); });
    Twips::place(AnswerBox, 6840, 3120, 3255, 495);
    AnswerBox->hide();
    connect(AnswerBox, &PictureBox::clicked, this, [this] { refocusAnswer(); });
    const QFont font = comicFont(14.25);
    // AnsLabel1, Text1 and AnsLabel2 share RowTop and RowHeight, so the three stand on one line;
    // the labels start zero twips wide.
    AnsLabel1 = Controls::label(
        AnswerBox, u"AnsLabel1"_s, QString(), { 60, RowTop, 0, RowHeight }, font, Qt::AlignLeft | Qt::AlignVCenter);
    AnsLabel1->setWordWrap(false);
    setColours(AnsLabel1, Qt::black);
    Text1 = new AcheBox(AnswerBox);
    Text1->setObjectName(u"Text1"_s);
    Text1->setFont(font);
    setColours(Text1, Qt::black, QColor(255, 250, 200));
    Twips::place(Text1, 60, RowTop, 1920, RowHeight);
    // Disabled until the flow asks for an answer.
    Text1->setEnabled(false);
    connect(Text1, &AcheBox::enterPressed, this, [this] {
        // Enter in the empty box is no answer.
        if (Text1->text().isEmpty())
            return;
        // Disabling the box first means a second Enter cannot judge the same answer twice.
        Text1->setEnabled(false);
        HelpBox->hide();
        Bubble1->hide();
        // The window's own JudgeAche, not Alien::JudgeAche, carries the answer on from here.
        JudgeAche();
    });
    AnsLabel2 = Controls::label(
        AnswerBox, u"AnsLabel2"_s, QString(), { 1980, RowTop, 0, RowHeight }, font, Qt::AlignLeft | Qt::AlignVCenter);
    AnsLabel2->setWordWrap(false);
    setColours(AnsLabel2, Qt::black);
    AnsLabel2->show();
}

void Pongo::buildWordList()
{
    HelpBox = new PictureBox(u"HelpBox"_s, Background,
        [](QPainter& p, QSizeF size) { AlienScene::paintPanel(p, size, QColor(255, 248, 214), QColor(190, 150, 80)); });
    Twips::place(HelpBox, 6600, 4080, 3255, 2055);
    HelpBox->hide();
    connect(HelpBox, &PictureBox::clicked, this, [this] { refocusAnswer(); });
    // Each caption goes at wordListPlace(i), as wide as fittedWidthTw gives and as high as one
    // line of its font, converted to twips.
    for (int i = 0; i < WordListCount; ++i) {
        const QPoint at = wordListPlace(i);
        QLabel* word = Controls::label(HelpBox, u"BodyPart(%1)"_s.arg(i), wordListCaption(i), { at.x(), at.y(), 0, 0 },
            comicFont(12), Qt::AlignLeft | Qt::AlignTop);
        word->setWordWrap(false);
        setColours(word, QColor(20, 60, 120));
        Twips::place(word, at.x(), at.y(), fittedWidthTw(word), QFontMetrics(word->font()).height() * Twips::PerPixel);
        word->setCursor(Qt::PointingHandCursor);
        // Pongo filters each word's events, which is how a click on a word reaches the game.
        word->installEventFilter(this);
        word->show();
        BodyPart[size_t(i)] = word;
    }
}

void Pongo::buildTimeBar()
{
    Counter = new PictureBox(u"Counter"_s, Background, AlienScene::paintTimeTrack);
    Twips::place(Counter, 360, 6600, BarWidth, 255);
    Counter->hide();
    connect(Counter, &PictureBox::clicked, this, [this] { refocusAnswer(); });
    // The red fill inside the track starts zero twips wide and 210 high, inside the 255-twip
    // track.
    ColourIn = new QFrame(Counter);
    ColourIn->setObjectName(u"ColourIn"_s);
    setColours(ColourIn, QColor(255, 0, 0), QColor(255, 0, 0));
    Twips::place(ColourIn, 0, 0, 0, 210);
}

void Pongo::buildReportCard()
{
    FakeForm = new PictureBox(u"FakeForm"_s, Background, AlienScene::paintReportCard);
    Twips::place(FakeForm, 6000, 1200, 3855, 2820);
    FakeForm->hide();
    connect(FakeForm, &PictureBox::clicked, this, [this] { refocusAnswer(); });
    Label2 = Controls::label(FakeForm, u"Label2"_s, QString(), { 240, 120, 3375, 330 }, comicFont(12));
    Label3 = Controls::label(FakeForm, u"Label3"_s, QString(), { 240, 480, 3375, 330 }, comicFont(12));
    for (QLabel* label : { Label2, Label3 }) {
        setColours(label, Qt::black);
        label->show();
    }
    // ReportBox holds the corrected sentences, dark blue on white, below Label2 and Label3 on the
    // card.
    ReportBox = new DrawingSurface(u"ReportBox"_s, FakeForm);
    ReportBox->setFont(comicFont(12));
    setColours(ReportBox, QColor(0, 0, 150), Qt::white);
    Twips::place(ReportBox, 240, 840, 3375, 1875);
}
