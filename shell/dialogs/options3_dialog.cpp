/*
 * Builds the options dialog that options_setup assigns to game 2. It holds seven preposition
 * boxes, a choice of three to five items, a viewing-time scroll bar and an accuracy frame. Every
 * control sets OptionsChanged when it changes, and the radio buttons also record their pick in
 * PendingCount or PendingLevel. Timer1's first tick copies the settings into the controls and then
 * clears OptionsChanged. OK writes the controls back only when something changed and at least
 * FewestPrepositions boxes are ticked; Cancel closes without writing.
 */
#include "shell/dialogs/options3_dialog.h"

#include "shell/dialogs/option_controls.h"
#include "shell/dialogs/options_rules.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {
// This frame's top at 1725 lies just below Frame3, which runs from 120 down to 1560 in the same
// right-hand column.
AccuracyFrameDesign accuracyDesign()
{
    AccuracyFrameDesign d;
    d.name = u"Frame4"_s;
    d.title = u"Accuracy level (Schwieriges Spiel)"_s;
    d.place = QRect(4260, 1725, 4110, 1440);
    d.caption1 = u"Level 1   e.g."_s;
    d.caption2 = u"Level 2  e.g."_s;
    d.example2Name = u"Label2"_s;
    d.optionLeft = 240;
    d.exampleLeft = 1905;
    d.rowTop1 = 450;
    d.rowTop2 = 930;
    return d;
}

// Where each box of the preposition frame stands: "in", "auf", "unter" and
// "neben" down the left, "vor", "hinter" and "zwischen" down the right.
struct BoxPlace {
    int column;
    int row;
};
// The table is indexed by the check number k, in the same order as the preposition table in
// options_rules, where Check1(0) names "vor". Column 0 is the left half of Frame2 and column 1 the
// right half.
constexpr std::array<BoxPlace, 7> BoxPlaces { {
    { 1, 0 }, // vor
    { 0, 2 }, // unter
    { 1, 1 }, // hinter
    { 0, 1 }, // auf
    { 0, 0 }, // in
    { 0, 3 }, // neben
    { 1, 2 }, // zwischen
} };
} // namespace

Options3::Options3(Program& program)
    : ModalWindow(program, u"Options3"_s, 8490, 4260, QColor(0xE0, 0xE0, 0xE0))
{
    setWindowTitle(u"Wortlinde - Optionen"_s);

    Frame2 = designFrame(u"Frame2"_s, u"Prepositions to be used"_s, this);
    Twips::place(Frame2, 120, 120, 3975, 2535);
    // Made in the order they stand, so that the Tab key follows the columns.
    for (int k : { 4, 3, 1, 5, 0, 2, 6 }) {
        // Column 0 puts a box at 480 and column 1 at 2160, and each row lies 510 lower. For
        // example, "zwischen" (k = 6, column 1, row 2) lands at 2160 across and 450 + 2 × 510 =
        // 1470 down.
        const BoxPlace place = BoxPlaces[size_t(k)];
        auto* box = new CheckButton(u"Check1(%1)"_s.arg(k), prepositionNamedByCheck(k), Frame2);
        Twips::place(box, place.column == 0 ? 480 : 2160, 450 + place.row * 510, 1500, 375);
        connect(box, &QCheckBox::toggled, this, [this] { OptionsChanged = true; });
        Check1[size_t(k)] = box;
    }

    Frame1 = designFrame(u"Frame1"_s, u"Number of items to remember"_s, this);
    Twips::place(Frame1, 120, 2820, 3975, 1200);
    // HowMany is indexed by the count itself, so slots 3 to 5 hold the buttons and slots 0 to 2
    // stay null.
    for (int count = 3; count <= 5; ++count) {
        auto* option = new OptionButton(u"HowMany(%1)"_s.arg(count), QString::number(count), Frame1);
        Twips::place(option, 480 + (count - 3) * 1200, 510, 720, 375);
        connect(option, &QRadioButton::toggled, this, [this, count](bool on) {
            // Checking one button unchecks the previous one in the frame, which also emits toggled
            // with false. Returning on that keeps PendingCount at the count just picked.
            if (!on)
                return;
            PendingCount = count;
            OptionsChanged = true;
        });
        HowMany[size_t(count)] = option;
    }

    Frame3 = designFrame(u"Frame3"_s, u"Time allowed to view (seconds)"_s, this);
    Twips::place(Frame3, 4260, 120, 4110, 1440);
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame3);
    HScroll1->setObjectName(u"HScroll1"_s);
    // The range 6000 to 24000 lines up with Label3's scale of 6 to 24, a thousand per unit. An
    // arrow step moves the bar by 200 and a page by 1000.
    HScroll1->setRange(6000, 24000);
    HScroll1->setSingleStep(200);
    HScroll1->setPageStep(1000);
    Twips::place(HScroll1, 300, 480, 3510, 285);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { OptionsChanged = true; });
    Label3 = designLabel(u"Label3"_s, u"6         12         18       24"_s, Frame3);
    Twips::place(Label3, 660, 840, 3300, 375);

    m_accuracy.emplace(this, accuracyDesign());
    Frame4 = m_accuracy->frame;
    Level = m_accuracy->Level;
    Label1 = m_accuracy->example1;
    Label2 = m_accuracy->example2;
    m_accuracy->setExamples({ u"auf der Tisch"_s, u"auf dem Tisch"_s });
    // Level, like HowMany, is indexed by the level itself, so only slots 1 and 2 hold buttons.
    for (int level = 1; level <= 2; ++level)
        connect(Level[size_t(level)], &QRadioButton::toggled, this, [this, level](bool on) {
            if (!on)
                return;
            PendingLevel = level;
            OptionsChanged = true;
        });

    Command1 = new ColourButton(u"Command1"_s, u"OK"_s, this, QColor(0x00, 0xC0, 0xC0), 12);
    Twips::place(Command1, 4620, 3465, 1575, 555);
    Command2 = new ColourButton(u"Command2"_s, u"Cancel"_s, this, QColor(0x00, 0xC0, 0xC0), 12);
    setTip(Command2, u" Cancel "_s);
    Twips::place(Command2, 6435, 3465, 1575, 555);
    connect(Command1, &QPushButton::clicked, this, &Options3::onOK);
    connect(Command2, &QPushButton::clicked, this, &ModalWindow::finish);

    // Timer1 runs on the program's clock and leads to onTimer1, which stops it again on its first
    // tick.
    Timer1 = new Timer(program.clock(), u"Timer1"_s, 20, this);
    connect(Timer1, &Timer::tick, this, &Options3::onTimer1);
}

void Options3::onTimer1()
{
    Timer1->stop();
    const Settings& settings = m_program.settings();
    m_accuracy->select(settings.AccuracyLevel);
    PendingLevel = settings.AccuracyLevel;
    HScroll1->setValue(settings.ViewTime);
    // A stored count outside 3 to 5 leaves the buttons and PendingCount as they were.
    if (settings.ItemsToRemember >= 3 && settings.ItemsToRemember <= 5) {
        HowMany[size_t(settings.ItemsToRemember)]->setChecked(true);
        PendingCount = settings.ItemsToRemember;
    }
    // Each box shows the setting that prepositionOfCheck maps it to; any value other than False
    // ticks it.
    for (int k = 0; k < 7; ++k)
        Check1[size_t(k)]->setChecked(settings.PrepositionOn[size_t(prepositionOfCheck(k))] != False);
    Command1->setFocus();
    // Setting the controls above counted as changes; only the learner's count.
    OptionsChanged = false;
}

int Options3::tickedCount() const
{
    int count = 0;
    for (const QCheckBox* box : Check1)
        if (box->isChecked())
            ++count;
    return count;
}

void Options3::onOK()
{
    // Timer1 and onTimer1 go to readSettingsIfStillDue before the controls are judged, so the
    // settings can still be loaded into them if that step is due.
    readSettingsIfStillDue(Timer1, [this] { onTimer1(); });
    if (OptionsChanged) {
        // With fewer than three boxes ticked, the learner hears a beep and sees a notice. The
        // dialog stays open because the return skips finish.
        if (tickedCount() < FewestPrepositions) {
            m_program.beep();
            m_program.showNotice(this, u"You must use at least\nthree prepositions!"_s, QString());
            return;
        }
        Settings& settings = m_program.settings();
        for (int k = 0; k < 7; ++k)
            settings.PrepositionOn[size_t(prepositionOfCheck(k))] = Check1[size_t(k)]->isChecked() ? True : False;
        // The cast fits, since the bar reaches at most 24000, under the 32767 limit of qint16.
        settings.ViewTime = qint16(HScroll1->value());
        settings.ItemsToRemember = qint16(PendingCount);
        settings.AccuracyLevel = qint16(PendingLevel);
    }
    finish();
}
