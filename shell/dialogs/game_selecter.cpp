/*
 * Runs the mode selector: three option buttons, OK and Cancel in a fixed-size modal window. The
 * constructor only builds and places the controls; the first tick of Timer1 reads the settings,
 * shows the third option only when the current game has one, checks the saved mode and decides
 * whether OK starts enabled. Checking an option records it in SelectedMode and enables OK. OK
 * writes that mode back to GameMode, and Cancel writes 0.
 */
#include "shell/dialogs/game_selecter.h"

#include "shell/frame/colour_button.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {
// caption is the German button text and tip its English tooltip; both are null when the game has
// no third option.
struct ThirdOption {
    const char* caption;
    const char* tip;
};

// The third option of game 1..10; games 3 and 8 have none.
ThirdOption thirdOptionOf(int gameNumber)
{
    // For example, game 4 gives the walk option, while games 3 and 8, and any number outside
    // 1..10, reach the default and get two nulls.
    switch (gameNumber) {
    case 1:
    case 4:
        return { " Einen Spaziergang machen", " Go for a walk " };
    case 2:
    case 5:
    case 7:
        return { " Die Wörter ansehen", " See the words " };
    case 6:
        return { " Die Fotos ansehen", " See the photos " };
    case 9:
        return { " Die Städte ansehen", " See the towns " };
    case 10:
        return { " Die Antworten ansehen", " See the answers " };
    default:
        return { nullptr, nullptr };
    }
}
} // namespace

GameSelecter::GameSelecter(Program& program)
    : ModalWindow(program, u"GameSelecter"_s, 4470, 2445, QColor(0xE0, 0xE0, 0xE0))
{
    setWindowTitle(u"Wortlinde"_s);
    // Indexed by option number, with index 0 unused, so the third option (120) sits above easy
    // (600) and hard (1080).
    const std::array<int, 4> tops { 0, 600, 1080, 120 };
    for (int i = 1; i <= 3; ++i) {
        auto* option = new QRadioButton(this);
        option->setObjectName(u"Option1(%1)"_s.arg(i));
        option->setFont(comicFont(14.25));
        Twips::place(option, 240, tops[size_t(i)], 3975, 435);
        // toggled fires both for the button turned off and for the one turned on, so only the "on"
        // edge reaches onOption and each change is recorded once.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                onOption(i);
        });
        // Option1[0] stays null; the options are addressed 1..3 like the modes they stand for.
        Option1[size_t(i)] = option;
    }
    Option1[1]->setText(u" Einfaches Spiel"_s);
    Option1[2]->setText(u" Schwieriges Spiel"_s);

    OKButton = new ColourButton(u"OKButton"_s, u"OK"_s, this, QColor(0x00, 0xC0, 0xC0), 12);
    Twips::place(OKButton, 360, 1680, 1575, 555);
    // OK stays disabled until an option is checked, either by the tick from the saved mode or by
    // the user.
    OKButton->setEnabled(false);
    CancelButton = new ColourButton(u"CancelButton"_s, u"Abbrechen"_s, this, QColor(0x00, 0xC0, 0xC0), 12);
    setTip(CancelButton, u" Cancel "_s);
    Twips::place(CancelButton, 2520, 1680, 1575, 555);
    connect(OKButton, &QPushButton::clicked, this, &GameSelecter::onOK);
    connect(CancelButton, &QPushButton::clicked, this, &GameSelecter::onCancel);

    Timer1 = new Timer(program.clock(), u"Timer1"_s, 20, this);
    connect(Timer1, &Timer::tick, this, &GameSelecter::onTimer1);
}

void GameSelecter::onTimer1()
{
    Timer1->stop();
    setTip(Option1[1], u" Easy game "_s);
    setTip(Option1[2], u" Hard game "_s);
    // Hidden first, then shown only when thirdOptionOf returns a caption, so for games 3 and 8 it
    // stays out of view.
    Option1[3]->hide();
    const Settings& settings = m_program.settings();
    if (const ThirdOption third = thirdOptionOf(settings.GameNumber); third.caption) {
        Option1[3]->setText(QString::fromUtf8(third.caption));
        setTip(Option1[3], QString::fromUtf8(third.tip));
        Option1[3]->show();
    }
    // setChecked emits toggled only when the state changes, so SelectedMode is set here too. A
    // GameMode of 0 or above 3 checks nothing and leaves OK disabled.
    if (settings.GameMode > 0 && settings.GameMode <= 3) {
        Option1[size_t(settings.GameMode)]->setChecked(true);
        SelectedMode = settings.GameMode;
    }
    // isVisibleTo asks about visibility within this window, so the test works whether or not the
    // window is on screen yet.
    OKButton->setEnabled(Option1[1]->isChecked() || Option1[2]->isChecked()
        || (Option1[3]->isVisibleTo(this) && Option1[3]->isChecked()));
}

void GameSelecter::onOption(int mode)
{
    OKButton->setEnabled(true);
    SelectedMode = mode;
}

void GameSelecter::onOK()
{
    Settings& settings = m_program.settings();
    // Only a switch between easy (1) and hard (2) resets the best score. For example, GameMode 2
    // with SelectedMode 1 gives -1, while a move to or from mode 3 keeps the score.
    if ((settings.GameMode == 1 && SelectedMode == 2) || (settings.GameMode == 2 && SelectedMode == 1))
        settings.BestScore = -1;
    settings.GameMode = qint16(SelectedMode);
    finish();
}

void GameSelecter::onCancel()
{
    // 0 is how the caller learns that the choice was cancelled.
    m_program.settings().GameMode = 0;
    finish();
}
