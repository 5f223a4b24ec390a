/*
 * Builds the options dialog for a count and the accuracy level: a frame of count buttons 2..5, the
 * shared accuracy frame, and OK and Cancel. The game calls setUp before the dialog is shown; setUp
 * sets the count frame's title and enabled buttons, checks the saved count, fills in the accuracy
 * examples and shows or hides the accuracy frame. The first Timer1 tick selects the saved level
 * and loads PendingCount and PendingLevel, which toggles then keep current. OK writes them back to
 * the settings; Cancel writes nothing.
 */
#include "shell/dialogs/options1_dialog.h"

#include "shell/dialogs/option_controls.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace {
AccuracyFrameDesign accuracyDesign()
{
    AccuracyFrameDesign d;
    d.name = u"Frame2"_s;
    d.title = u"Accuracy level (Schwieriges Spiel)"_s;
    d.place = QRect(45, 1095, 4245, 1335);
    d.caption1 = u"Level 1       e.g."_s;
    d.caption2 = u"Level 2      e.g."_s;
    d.example2Name = u"Label2"_s;
    d.optionLeft = 75;
    d.exampleLeft = 2025;
    d.rowTop1 = 390;
    d.rowTop2 = 825;
    return d;
}
} // namespace

Options1::Options1(Program& program)
    : ModalWindow(program, u"Options1"_s, 4335, 3360, QColor(0xE0, 0xE0, 0xE0))
{
    setWindowTitle(u"Wortlinde - Optionen"_s);

    Frame1 = designFrame(u"Frame1"_s, u"Number of items"_s, this);
    Twips::place(Frame1, 45, 120, 4245, 855);
    for (int count = 2; count <= 5; ++count) {
        auto* option = new OptionButton(u"HowMany(%1)"_s.arg(count), QString::number(count), Frame1);
        // Each count sits 960 twips right of the one before: 2 at 420, 3 at 1380, 4 at 2340 and 5
        // at 3300.
        Twips::place(option, 420 + (count - 2) * 960, 390, 720, 375);
        connect(option, &QRadioButton::toggled, this, [this, count](bool on) {
            if (on)
                PendingCount = count;
        });
        // HowMany[0] and HowMany[1] stay null; only the indices 2..5 are used.
        HowMany[size_t(count)] = option;
    }

    // The frame builds its controls in this window. The pointers are copied below so the dialog
    // can reach them under its own names.
    m_accuracy.emplace(this, accuracyDesign());
    Frame2 = m_accuracy->frame;
    // Level holds copies of the same button pointers, so the connections below act on the frame's
    // buttons.
    Level = m_accuracy->Level;
    Label1 = m_accuracy->example1;
    Label2 = m_accuracy->example2;
    for (int level = 1; level <= 2; ++level)
        connect(Level[size_t(level)], &QRadioButton::toggled, this, [this, level](bool on) {
            if (on)
                PendingLevel = level;
        });

    Command1 = new ColourButton(u"Command1"_s, u"OK"_s, this, QColor(0x00, 0xC0, 0xC0), 12);
    Twips::place(Command1, 480, 2625, 1455, 555);
    Command2 = new ColourButton(u"Command2"_s, u"Cancel"_s, this, QColor(0x00, 0xC0, 0xC0), 12);
    setTip(Command2, u" Cancel "_s);
    Twips::place(Command2, 2400, 2625, 1455, 555);
    connect(Command1, &QPushButton::clicked, this, &Options1::onOK);
    connect(Command2, &QPushButton::clicked, this, &ModalWindow::finish);

    Timer1 = new Timer(program.clock(), u"Timer1"_s, 20, this);
    connect(Timer1, &Timer::tick, this, &Options1::onTimer1);
}

void Options1::setUp(const OptionsSetup& setup)
{
    const Settings& settings = m_program.settings();
    if (!setup.countCaption.isEmpty())
        Frame1->setTitle(setup.countCaption);
    Frame1->setEnabled(setup.countFrameEnabled);
    for (int count = 2; count <= 5; ++count)
        HowMany[size_t(count)]->setEnabled(setup.lowestCount != 0 && count >= setup.lowestCount);
    int selected = 0;
    // Any other count setting leaves selected at 0, so no count is checked.
    if (setup.count == CountSetting::TownMoves)
        selected = settings.TownMoves;
    else if (setup.count == CountSetting::ShopItems)
        selected = settings.ShopItems;
    // The range check keeps a stored value such as 0 or 7 from indexing outside 2..5; no button is
    // checked for it.
    if (selected >= 2 && selected <= 5)
        HowMany[size_t(selected)]->setChecked(true);
    if (setup.examples)
        m_accuracy->setExamples(*setup.examples);
    // Hiding the frame does not stop onOK from writing AccuracyLevel.
    Frame2->setVisible(setup.accuracyShown);
}

void Options1::onTimer1()
{
    // Stopping the timer makes the read happen once; readSettingsIfStillDue then sees the tick as
    // no longer due.
    Timer1->stop();
    const Settings& settings = m_program.settings();
    m_accuracy->select(settings.AccuracyLevel);
    // PendingCount is read only for games 1 and 4, the same two games for which onOK writes a
    // count.
    if (settings.GameNumber == 1)
        PendingCount = settings.TownMoves;
    else if (settings.GameNumber == 4)
        PendingCount = settings.ShopItems;
    PendingLevel = settings.AccuracyLevel;
}

void Options1::onOK()
{
    readSettingsIfStillDue(Timer1, [this] { onTimer1(); });
    Settings& settings = m_program.settings();
    // The qint16 casts narrow the ints to the width of the settings fields.
    settings.AccuracyLevel = qint16(PendingLevel);
    if (settings.GameNumber == 1)
        settings.TownMoves = qint16(PendingCount);
    else if (settings.GameNumber == 4)
        settings.ShopItems = qint16(PendingCount);
    finish();
}
