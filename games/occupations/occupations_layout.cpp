/*
 * Builds the AtWork window's widgets on its Background: the board with a clicker and a number per
 * box, the turn label, the box-number box and the Weiter button, the easy game's option panel, the
 * hard game's answer box, the reply bubble and the single-shot timers. Every place is given in
 * twips through Twips::place, and each widget's signals are wired to AtWork's handlers here.
 * placeReply and showReply fill the reply bubble and size its text after a judgement.
 */
#include "games/occupations/occupations_controls.h"
#include "games/occupations/occupations_scene.h"
#include "games/occupations/occupations_texts.h"
#include "games/occupations/occupations_window.h"
#include "shell/dialogs/option_controls.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/controls.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QLabel>

using namespace Occupations;
using namespace OccupationsScene;
using namespace Qt::StringLiterals;

namespace {
// Each place is left, top, width and height in twips; the choice and OK places are measured inside
// the option panel, the rest on the window.
constexpr TwipsRect BlockBoxPlace { 240, 900, 5400, 4500 };
constexpr TwipsRect QuestionBoxPlace { 0, 360, 11265, 495 };
constexpr TwipsRect WeiterPlace { 5040, 7200, 1815, 555 };
constexpr TwipsRect ChoicesPlace { 6240, 900, 4215, 4455 };
constexpr int ChoiceLeft = 60;
constexpr int ChoiceStep = 720;
constexpr TwipsRect ChoiceOkPlace { 1440, 3840, 1335, 555 };
constexpr TwipsRect TypedAnswerPlace { 6345, 3000, 3495, 615 };
constexpr TwipsRect BubblePlace { 6120, 900, 3900, 1290 };
constexpr int BubbleWidth = 3900;
constexpr int ReplyTop = 450;
constexpr int WinTop = 300;
// The clicker and the number stand in the middle of each hexagon.
constexpr int ClickerWidth = 660;
constexpr int ClickerHeight = 885;
constexpr int NumberSize = 375;
} // namespace

void AtWork::buildBoard()
{
    BlockBox = new PictureBox(
        u"BlockBox"_s, Background, [this](QPainter& p, QSizeF size) { paintBoard(p, size, boardLook()); });
    Twips::place(BlockBox, BlockBoxPlace);
    const QFont numberFont = comicFont(14.25);
    for (int box = 1; box <= BoxCount; ++box) {
        const BoxPlace place = boxPlace(box);
        // Children are named from 0, so box 1 is Clicker(0), and the Clicker array is indexed the
        // same way.
        auto* clicker = new MouseLabel(u"Clicker(%1)"_s.arg(box - 1), BlockBox);
        // The clicker stands 8 twips in from the hexagon's left and top, covering its 660 by 885
        // middle.
        Twips::place(clicker, place.left + 8, place.top + 8, ClickerWidth, ClickerHeight);
        clicker->setCursor(Qt::PointingHandCursor);
        connect(clicker, &MouseLabel::clicked, this, [this, box] { onBoxClicked(box); });
        connect(clicker, &MouseLabel::doubleClicked, this, [this, box] { onBoxDoubleClicked(box); });
        Clicker[size_t(box - 1)] = clicker;

        // The number is centred in the clicker by integer division: (660 − 375) / 2 = 142 twips in
        // from its left and (885 − 375) / 2 = 255 down from its top.
        auto* number = Controls::label(BlockBox, u"NumberLabel(%1)"_s.arg(box - 1), QString::number(box),
            { place.left + 8 + (ClickerWidth - NumberSize) / 2, place.top + 8 + (ClickerHeight - NumberSize) / 2,
                NumberSize, NumberSize },
            numberFont, Qt::AlignCenter);
        number->setWordWrap(false);
        Controls::setTextColour(number, QColor(0x0B, 0x3B, 0x3C));
        // A click on the number is a click on its box.
        number->setAttribute(Qt::WA_TransparentForMouseEvents);
        number->show();
        NumberLabel[size_t(box - 1)] = number;
    }
    QuestionBox = new MouseLabel(u"QuestionBox"_s, Background);
    Twips::place(QuestionBox, QuestionBoxPlace);
    connect(QuestionBox, &MouseLabel::clicked, this, &AtWork::onQuestionBoxClicked);
}

void AtWork::buildTurn()
{
    Label1 = new TurnLabel(u"Label1"_s, Background);
    Label1->setFont(comicFont(15.75));
    Label1->hide();
    connect(Label1, &MouseLabel::clicked, this, &AtWork::onLabel1Clicked);
    Text1 = new BoxNumberBox(u"Text1"_s, Background);
    Text1->setFont(comicFont(14.25));
    Text1->hide();
    connect(Text1, &BoxNumberBox::enterPressed, this, &AtWork::onBoxNumberEntered);
    Command4 = Controls::button(Background, u"Command4"_s, u"Weiter"_s, u" Next "_s, WeiterPlace);
    connect(Command4, &QPushButton::clicked, this, &AtWork::onWeiter);
}

void AtWork::buildChoices()
{
    Picture1 = new PictureBox(u"Picture1"_s, Background, paintChoicePanel);
    Twips::place(Picture1, ChoicesPlace);
    Picture1->hide();
    // The options stack 720 twips apart, each 735 high and as wide as the panel less 60 twips on
    // each side (4215 − 120 = 4095).
    for (int k = 0; k < ChoiceCount; ++k) {
        auto* option = new OptionButton(u"AnswerBox(%1)"_s.arg(k), QString(), Picture1);
        option->setFont(comicFont(14.25));
        // The options take no focus, and the event filter on each hands its events to AtWork
        // before the option sees them.
        option->setFocusPolicy(Qt::NoFocus);
        Twips::place(option, ChoiceLeft, ChoiceStep * k, ChoicesPlace.width - 2 * ChoiceLeft, 735);
        option->installEventFilter(this);
        // Option k is reported as k + 1, the 1-to-5 numbering that judgeChoice expects.
        connect(option, &QAbstractButton::clicked, this, [this, k] { onChoiceClicked(k + 1); });
        AnswerBox[size_t(k)] = option;
    }
    Command3 = Controls::button(Picture1, u"Command3"_s, u"OK"_s, QString(), ChoiceOkPlace);
    Command3->show();
    // The OK button exists from the start but begins disabled.
    Command3->setEnabled(false);
    connect(Command3, &QPushButton::clicked, this, &AtWork::onChoiceConfirmed);
}

void AtWork::buildTypedAnswer()
{
    InputBoxes = new PictureBox(u"InputBoxes"_s, Background, paintAnswerPanel);
    Twips::place(InputBoxes, TypedAnswerPlace);
    InputBoxes->hide();
    InputLabel = new QLabel(InputBoxes);
    InputLabel->setObjectName(u"InputLabel"_s);
    InputLabel->setTextFormat(Qt::PlainText);
    InputLabel->setFont(comicFont(14.25));
    InputText = new AnswerText(u"InputText"_s, InputBoxes);
    InputText->setFont(comicFont(14.25));
    // Twenty-five characters at most, whatever the filter would take.
    InputText->setMaxLength(25);
    // The sent answer stays readable beside the reply, on the white strip.
    QPalette sent = InputText->palette();
    sent.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    sent.setColor(QPalette::Disabled, QPalette::Text, QColor(0x33, 0x33, 0x33));
    InputText->setPalette(sent);
    connect(InputText, &AnswerText::enterPressed, this, &AtWork::onTypedAnswer);
    // Every key the filter refuses, and Enter in an empty box, sounds the program's beep.
    connect(InputText, &AnswerText::refused, this, [this] { m_program.beep(); });
}

void AtWork::buildReply()
{
    Bubble1 = addBubble(u"Bubble1"_s, u"Label3"_s, BubblePlace, { 0, ReplyTop, BubbleWidth, 300 }, paintBubble);
    Label3 = Bubble1->textLabel();
    Label3->setFont(comicFont(12.75));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(false);
    Controls::setTextColour(Label3, Qt::black);
}

void AtWork::buildTimers()
{
    // Wraps an AtWork member function in a single-shot timer of the given interval, so each timer
    // below calls one slot.
    const auto once = [this](const QString& name, int ms, void (AtWork::*tick)()) {
        return addTimer(name, ms, Tick::Once, [this, tick] { (this->*tick)(); });
    };
    SoundTimer1 = once(u"SoundTimer1"_s, SoundStartMs, &AtWork::onSoundTimer1);
    SoundTimer2 = once(u"SoundTimer2"_s, WomanQuestionGapMs, &AtWork::onSoundTimer2);
    SoundTimer3 = once(u"SoundTimer3"_s, ReplyGapMs, &AtWork::onSoundTimer3);
    TimerWinBox = once(u"TimerWinBox"_s, WinBoxMs, &AtWork::ClaimBox);
    // When it fires, the number box and turn label go away and Weiter takes the focus, so the next
    // key press lands on it.
    TimerContinue = addTimer(u"TimerContinue"_s, ContinueMs, Tick::Once, [this] {
        Text1->hide();
        Label1->hide();
        Command4->show();
        Command4->setFocus();
    });
    TimerWinGame = addTimer(u"TimerWinGame"_s, WinGameMs, Tick::Once, [this] {
        // Needs LastWinner to be 1 or 2, as it becomes a player index counted from 0.
        const Speech win = winSpeech(m_players.name(LastWinner - 1));
        // Once somebody has won, a click on the bubble says nothing more.
        Bubble1->say(win, [] {});
        // The win text stands higher in the bubble than a reply: WinTop 300 against ReplyTop 450.
        placeReply(WinTop);
        play(WinSound);
        endRound();
    });
}

void AtWork::placeReply(int top)
{
    // The reply sizes itself to its lines and stands in the middle of the bubble.
    const QFontMetrics metrics(Label3->font());
    // The text is split on newlines, so the widest line sets the width and the number of lines
    // sets the height.
    const QStringList lines = Label3->text().split(u'\n');
    int widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // Pixel sizes, with 2 pixels to spare, become twips before placing; a widest line of 2000
    // twips leaves (3900 − 2000) / 2 = 950 twips on each side.
    const int width = Twips::toTwips(Label3, widest + 2);
    const int height = Twips::toTwips(Label3, metrics.lineSpacing() * int(lines.size()) + 2);
    Twips::place(Label3, (BubbleWidth - width) / 2, top, width, height);
}

void AtWork::showReply(bool right)
{
    // The reply comes from the rules, given the asked occupation, whether it was right, and
    // whether an accepted other word was used.
    Bubble1->say({ reply(AskedOccupation, right, AlternativeWord), QString(), QString() }, [this] {
        // The bubble's callback calls say(Saying::Reply) only while LastWinner is 0.
        if (LastWinner == 0)
            say(Saying::Reply);
    });
    // Placed after say, so the sizing reads the new text.
    placeReply(ReplyTop);
}
