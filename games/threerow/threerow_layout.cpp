/*
 * Builds ThreeRowWindow's board, controls and timers. Each square gets a picture box painted in
 * its current colour, plus two hidden labels laid over it (the month name and its number), and one
 * overlay paints the winning line. Two speech bubbles hold the texts, the rim of the first one
 * varying and that of the second fixed. A mending line edit and the OK, richtig, falsch and Weiter
 * buttons lead to onEnter, answer and onContinue. The timers chain a statement's parts, the offer
 * of an answer, the reply and the result.
 */
#include "games/threerow/threerow_scene.h"
#include "games/threerow/threerow_texts.h"
#include "games/threerow/threerow_window.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/controls.h"
#include "shell/frame/mended_line.h"
#include "shell/frame/mouse_label.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/platform/timer.h"

#include <QLabel>

using namespace ThreeRow;
using namespace Qt::StringLiterals;

namespace {
constexpr TwipsRect Bubble1Place { 120, 5400, 4200, 1500 };
constexpr TwipsRect Bubble2Place { 7200, 5400, 3900, 1290 };
constexpr TwipsRect Label2Place { 150, 420, 3600, 420 };
constexpr TwipsRect Text1Place { 4800, 5760, 1815, 510 };
constexpr TwipsRect ComOKPlace { 4800, 6480, 1815, 555 };
constexpr TwipsRect ComTruePlace { 7680, 5760, 1215, 555 };
constexpr TwipsRect ComFalsePlace { 9360, 5760, 1215, 555 };
constexpr TwipsRect ComContinuePlace { 4800, 6480, 1815, 555 };
// Bubble2's rim is this fixed colour, while Bubble1 paints with m_rim as it stands at paint time.
const QColor TeacherRim(70, 60, 110);

MouseLabel* squareLabel(QWidget* parent, const QString& name, const QString& text, int square)
{
    auto* label = new MouseLabel(name, parent, text);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(comicFont(14.25));
    Controls::setTextColour(label, Qt::black);
    // Here Months is the ThreeRow table, so the tooltip is that square's entry.
    setTip(label, Months[size_t(square)].tip);
    Twips::place(label, ThreeRowScene::squareLabelPlace(square));
    // The labels start hidden; other code decides when they show.
    label->hide();
    return label;
}
} // namespace

void ThreeRowWindow::buildBoard()
{
    for (int i = 0; i < SquareCount; ++i) {
        auto* box = new PictureBox(u"Box(%1)"_s.arg(i), Background,
            [this, i](QPainter& p, QSizeF size) { ThreeRowScene::paintSquare(p, size, i, squareColour(i)); });
        Twips::place(box, ThreeRowScene::squarePlace(i));
        // Double-clicking the square or its month name picks the month; the number label has no
        // double-click connected.
        connect(box, &PictureBox::doubleClicked, this, [this, i] { pickMonth(i); });
        Box[size_t(i)] = box;
    }
    // The labels lie over the pages, a little wider than them.
    for (int i = 0; i < SquareCount; ++i) {
        // The member array Months is filled from the table ThreeRow::Months, which needs its full
        // name here because the member hides it.
        Months[size_t(i)] = squareLabel(Background, u"Months(%1)"_s.arg(i), ThreeRow::Months[size_t(i)].name, i);
        connect(Months[size_t(i)], &MouseLabel::doubleClicked, this, [this, i] { pickMonth(i); });
        Mnth[size_t(i)] = squareLabel(Background, u"Mnth(%1)"_s.arg(i), monthNumber(i), i);
    }
    WinLine = new PictureBox(u"WinLine"_s, Background,
        [this](QPainter& p, QSizeF size) { ThreeRowScene::paintWinningLine(p, size, m_line); });
    // The line lets the mouse through, so double-clicks still reach the squares beneath it, even
    // though it covers the whole board.
    WinLine->setAttribute(Qt::WA_TransparentForMouseEvents);
    Twips::place(WinLine, ThreeRowScene::boardPlace());
    WinLine->hide();
}

void ThreeRowWindow::buildControls()
{
    Bubble1 = addBubble(u"Bubble1"_s, u"Label1"_s, Bubble1Place, ThreeRowScene::Label1LongPlace,
        [this](QPainter& p, QSizeF size) { ThreeRowScene::paintBubble(p, size, ThreeRowScene::Tail::Up, m_rim); });
    Bubble2 = addBubble(u"Bubble2"_s, u"Label2"_s, Bubble2Place, Label2Place, [](QPainter& p, QSizeF size) {
        ThreeRowScene::paintBubble(p, size, ThreeRowScene::Tail::DownRight, TeacherRim);
    });
    Label1 = Bubble1->textLabel();
    Label2 = Bubble2->textLabel();
    for (QLabel* label : { Label1, Label2 }) {
        label->setFont(comicFont(12));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        Controls::setTextColour(label, Qt::black);
    }

    Text1 = new MendedLine(u"Text1"_s, Background);
    Text1->setFont(comicFont(14.25));
    // Each typed character goes through mendKey, along with m_entry and its position, before it
    // reaches the box.
    Text1->setMend([this](QChar typed, int position) { return mendKey(m_entry, typed, position); });
    Twips::place(Text1, Text1Place);
    Text1->hide();
    // Enter in the box and the OK button both lead to onEnter.
    connect(Text1, &MendedLine::enterPressed, this, &ThreeRowWindow::onEnter);
    connect(Text1, &QLineEdit::textChanged, this, &ThreeRowWindow::updateOK);

    ComOK = Controls::button(Background, u"ComOK"_s, u"OK"_s, u"Continue"_s, ComOKPlace);
    connect(ComOK, &QPushButton::clicked, this, &ThreeRowWindow::onEnter);
    ComTrue = Controls::button(Background, u"ComTrue"_s, u"richtig"_s, u" True "_s, ComTruePlace);
    connect(ComTrue, &QPushButton::clicked, this, [this] { answer(Richtig); });
    ComFalse = Controls::button(Background, u"ComFalse"_s, u"falsch"_s, u" False "_s, ComFalsePlace);
    connect(ComFalse, &QPushButton::clicked, this, [this] { answer(Falsch); });
    // "Weiter" takes the place of the disabled "OK" between two turns.
    ComContinue = Controls::button(Background, u"ComContinue"_s, u"Weiter"_s, u"Continue"_s, ComContinuePlace);
    connect(ComContinue, &QPushButton::clicked, this, &ThreeRowWindow::onContinue);
}

void ThreeRowWindow::buildTimers()
{
    SoundTimer1 = addTimer(u"SoundTimer1"_s, StatementStartMs, Tick::Once, [this] { onSoundTimer1(); });
    // Pause 1 and Pause 2 are the statement's own; each start sets them.
    SoundTimer1a = addTimer(u"SoundTimer1a"_s, statement(1).pause1Ms, Tick::Once, [this] { onSoundTimer1a(); });
    // Its tick offers the answer, ending the statement's chain from SoundTimer1 through
    // SoundTimer1a.
    SoundTimer1b = addTimer(u"SoundTimer1b"_s, statement(1).pause2Ms, Tick::Once, [this] { offerAnswer(); });
    SoundTimer2 = addTimer(u"SoundTimer2"_s, ReplyMs, Tick::Once, [this] {
        // The statement timers are stopped first, so no part of the statement plays over the
        // reply.
        stopStatementTimers();
        play(replySpeech(m_reply));
    });
    SoundTimer2a = addTimer(u"SoundTimer2a"_s, ContinueMs, Tick::Once, [this] {
        ComContinue->show();
        // Weiter shares OK's place, so it is raised above OK and takes the focus, and Enter then
        // presses it.
        ComContinue->raise();
        ComContinue->setFocus();
    });
    SoundTimer3 = addTimer(u"SoundTimer3"_s, PromptMs, Tick::Once, [this] { onSoundTimer3(); });
    SoundTimer4 = addTimer(u"SoundTimer4"_s, ResultMs, Tick::Once, [this] { onSoundTimer4(); });
    TimerWin = addTimer(u"TimerWin"_s, WinMs, Tick::Once, [this] { showResult(); });
}
