/*
 * Builds the shared options dialog that options_setup assigns to games 3, 5 and 7: one scroll bar
 * in Frame3 and an accuracy frame. setUp adapts it to a game before it is shown. Timer1's first
 * tick loads the settings, choosing by GameNumber whether the bar shows ViewTime or the monster's
 * speed. OK writes the bar and the accuracy level back when the learner changed anything; Cancel
 * closes without writing.
 */
#include "shell/dialogs/options4_dialog.h"

#include "shell/dialogs/option_controls.h"
#include "shell/dialogs/options_rules.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QGroupBox>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {
// Here the accuracy frame sits under the time frame in a single column, from 1335 down to 2505,
// above the buttons at 2640.
AccuracyFrameDesign accuracyDesign()
{
    AccuracyFrameDesign d;
    d.name = u"Frame2"_s;
    d.title = u"Accuracy level (schwieriges Spiel)"_s;
    d.place = QRect(120, 1335, 3990, 1170);
    d.caption1 = u"Level 1     e.g."_s;
    d.caption2 = u"Level 2    e.g."_s;
    d.example2Name = u"Label2"_s;
    d.optionLeft = 120;
    d.exampleLeft = 1875;
    d.rowTop1 = 375;
    d.rowTop2 = 765;
    return d;
}
} // namespace

Options4::Options4(Program& program)
    : ModalWindow(program, u"Options4"_s, 4230, 3300, QColor(0xE0, 0xE0, 0xE0))
{
    setWindowTitle(u"Wortlinde - Optionen"_s);

    Frame3 = designFrame(u"Frame3"_s, u"Time allowed to view (seconds)"_s, this);
    Twips::place(Frame3, 120, 60, 3990, 1170);
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame3);
    HScroll1->setObjectName(u"HScroll1"_s);
    HScroll1->setRange(6000, 24000);
    HScroll1->setSingleStep(200);
    HScroll1->setPageStep(1000);
    Twips::place(HScroll1, 240, 420, 3510, 285);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { OptionsChanged = true; });
    // Label3 stays empty until setUp gives a legend, because each game has its own scale.
    Label3 = designLabel(u"Label3"_s, QString(), Frame3);
    Twips::place(Label3, 600, 750, 3300, 375);
    // Every game that uses the dialog enables the frame before showing it.
    Frame3->setEnabled(false);

    m_accuracy.emplace(this, accuracyDesign());
    Frame2 = m_accuracy->frame;
    Level = m_accuracy->Level;
    Label1 = m_accuracy->example1;
    Label2 = m_accuracy->example2;
    // Only the change is marked here; the chosen level is read from m_accuracy when OK is pressed.
    for (int level = 1; level <= 2; ++level)
        connect(Level[size_t(level)], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                OptionsChanged = true;
        });

    Command1 = new ColourButton(u"Command1"_s, u"OK"_s, this, QColor(0x00, 0xC0, 0xC0), 12);
    Twips::place(Command1, 480, 2640, 1455, 555);
    Command2 = new ColourButton(u"Command2"_s, u"Cancel"_s, this, QColor(0x00, 0xC0, 0xC0), 12);
    setTip(Command2, u" Cancel "_s);
    Twips::place(Command2, 2295, 2640, 1455, 555);
    connect(Command1, &QPushButton::clicked, this, &Options4::onOK);
    connect(Command2, &QPushButton::clicked, this, &ModalWindow::finish);

    Timer1 = new Timer(program.clock(), u"Timer1"_s, 20, this);
    connect(Timer1, &Timer::tick, this, &Options4::onTimer1);
}

void Options4::setUp(const OptionsSetup& setup)
{
    // A setup without examples or with an empty legend leaves the texts already there. Those may
    // be another game's, since the dialog is kept and reused.
    Frame3->setEnabled(true);
    if (setup.examples)
        m_accuracy->setExamples(*setup.examples);
    if (!setup.legend.isEmpty())
        Label3->setText(setup.legend);
    // The frame is hidden for game 7, whose setup sets accuracyShown to false.
    Frame2->setVisible(setup.accuracyShown);
}

void Options4::onTimer1()
{
    Timer1->stop();
    const Settings& settings = m_program.settings();
    // Every branch sets the range again, because the game-7 branch leaves 0 to 20000 on the bar of
    // this shared dialog. Game 5 differs from the default branch only in its title.
    if (settings.GameNumber == 5) {
        Frame3->setTitle(u"Time allowed (seconds)"_s);
        HScroll1->setRange(6000, 24000);
        HScroll1->setValue(settings.ViewTime);
    } else if (settings.GameNumber == 7) {
        Frame3->setTitle(u"Speed of monster"_s);
        HScroll1->setRange(SlowestMonsterSpeed, FastestMonsterSpeed);
        // The stored interval becomes a bar value. For example, an interval of 250 gives 35000 −
        // 25000 = 10000, the middle of the bar.
        HScroll1->setValue(speedFromMonsterInterval(settings.MonsterInterval));
    } else {
        Frame3->setTitle(u"Time allowed to view (seconds)"_s);
        HScroll1->setRange(6000, 24000);
        HScroll1->setValue(settings.ViewTime);
    }
    m_accuracy->select(settings.AccuracyLevel);
    Command1->setFocus();
    // Setting the controls above counted as changes; only the learner's count.
    OptionsChanged = false;
}

void Options4::onOK()
{
    readSettingsIfStillDue(Timer1, [this] { onTimer1(); });
    if (OptionsChanged) {
        Settings& settings = m_program.settings();
        settings.AccuracyLevel = qint16(m_accuracy->selected());
        // Game 7 turns the bar back into an interval. For example, 10000 gives lrint(350 − 100) =
        // 250.
        if (settings.GameNumber == 7)
            settings.MonsterInterval = qint16(monsterIntervalFromSpeed(HScroll1->value()));
        else
            settings.ViewTime = qint16(HScroll1->value());
    }
    finish();
}
