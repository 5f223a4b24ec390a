/*
 * Builds the home window and handles its buttons and two timers. The constructor lays out the ten
 * game buttons from a table, adds the three command buttons and the two timers on the painted
 * background, and then resets the settings for a fresh menu. Timer1 is a start tick that stops
 * itself and starts MusicTimer when music is on. MusicTimer plays the tune 20 ms later and from
 * then on repeats it at the longer interval it sets on itself. Choosing a game stops both timers,
 * gets the game window from the program, starts that game's start tick and hides the menu.
 */
#include "shell/menu/menu_window.h"

#include "shell/frame/artwork.h"
#include "shell/frame/colour_button.h"
#include "shell/frame/game_window.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/timer.h"

#include <QApplication>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
// One game button's design: the German caption, the English tooltip, the button colour, and its
// left and top positions in twips.
struct GameButton {
    const char* caption;
    const char* tip;
    QRgb colour;
    int left;
    int top;
};

// Table index i becomes the button named SelectGame(i) and game number i + 1. The buttons sit in
// two columns, at left 240 and 11040, in rows 960 twips apart starting at 360. Entry 4 has an
// empty caption; its button gets a picture after the loop.
const std::array<GameButton, 10> GameButtons { {
    { "In der Stadt", " In town ", 0xC0FFFF, 240, 360 },
    { "Durch das Fenster", " Through the window ", 0x80FF80, 240, 1320 },
    { "Haltet den Dieb!", " Stop thief! ", 0x00FFFF, 240, 2280 },
    { "Einkaufen", " At the shops ", 0xC0C0C0, 240, 3240 },
    { "", " Zwengi the alien ", 0x000000, 240, 4200 },
    { "Meine Familie", " My family ", 0xFFE0C0, 240, 5160 },
    { "In der Schule", " At school ", 0xC0C0FF, 240, 6120 },
    { "Drei in einer Reihe", " Three in a row ", 0xFFFFFF, 11040, 360 },
    { "Deutschlandreise", " German tour ", 0xFFFFC0, 11040, 1320 },
    { "Welcher Beruf?", " What job? ", 0x00C0C0, 11040, 2280 },
} };
// The interval in milliseconds between plays of the tune once the first play has begun.
constexpr int TuneRepeatMs = 46100;
} // namespace

Menu::Menu(Program& program)
    : SceneWindow(
        program, u"Menu"_s, u"Wortlinde"_s, QColor(0x80, 0xFF, 0xFF), QSize(14085, 10515), QSize(14040, 10320))
{
    QPalette pal = Background->palette();
    pal.setColor(QPalette::Window, Qt::black);
    Background->setPalette(pal);
    Background->setPainter([](QPainter& p, QSize size) { Artwork::paintMenu(p, size); });
    // The picture only reads its size and keeps its parts where two threads
    // may. The title and most of the tree's crown lie in its upper part.
    Background->setPaintedInBands(0.4);
    Background->setFocusPolicy(Qt::StrongFocus);

    // Each click handler captures its own index, so one handler serves all ten buttons. Button 0
    // opens game 1.
    for (int i = 0; i < 10; ++i) {
        const GameButton& design = GameButtons[size_t(i)];
        auto* button = new ColourButton(
            u"SelectGame(%1)"_s.arg(i), QString::fromUtf8(design.caption), Background, QColor::fromRgb(design.colour));
        setTip(button, QString::fromUtf8(design.tip));
        Twips::place(button, design.left, design.top, 2775, 555);
        connect(button, &QPushButton::clicked, this, [this, i] { onSelectGame(i); });
        SelectGame[size_t(i)] = button;
    }
    // The fifth button, the one with the empty caption, shows a picture instead of text.
    SelectGame[4]->setPicture(Artwork::alien(QSize(180, 33), 3));

    Command1 = new ColourButton(u"Command1"_s, u"Beenden"_s, Background);
    setTip(Command1, u" End "_s);
    Twips::place(Command1, 240, 9120, 1815, 555);
    Command7 = new ColourButton(u"Command7"_s, u"Notizen"_s, Background);
    setTip(Command7, u" Notes "_s);
    Twips::place(Command7, 2520, 9120, 1815, 555);
    Command9 = new ColourButton(u"Command9"_s, u"Musik an/aus"_s, Background);
    setTip(Command9, u" Music on/off "_s);
    Twips::place(Command9, 11280, 9120, 2295, 555);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command7, &QPushButton::clicked, this, &Menu::onNotes);
    connect(Command9, &QPushButton::clicked, this, &Menu::onMusic);

    // The 300 ms is the start tick's single delay, because onTimer1 stops the timer. MusicTimer's
    // 20 ms only delays the first play, because onMusicTimer then raises the interval.
    Timer1 = new Timer(program.clock(), u"Timer1"_s, 300, this);
    MusicTimer = new Timer(program.clock(), u"MusicTimer"_s, 20, this);
    connect(Timer1, &Timer::tick, this, &Menu::onTimer1);
    connect(MusicTimer, &Timer::tick, this, &Menu::onMusicTimer);

    // Loading the menu.
    setOuterSizeTw(QSize(14085, 10515));
    Settings& settings = program.settings();
    // Every menu starts with music on. GameNumber and GameMode stay 0 until a game is chosen;
    // onSelectGame stores index + 1.
    settings.MusicOn = True;
    settings.GameNumber = 0;
    settings.GameMode = 0;
}

void Menu::onTimer1()
{
    Timer1->stop();
    // "Musik an/aus" may have switched the tune off before this first tick.
    if (m_program.settings().MusicOn) {
        MusicTimer->setInterval(20);
        MusicTimer->start();
    }
    // The picture takes the focus, so that no button shows a focus frame.
    Background->setFocus();
}

void Menu::onMusicTimer()
{
    // Raising the interval here turns the 20 ms first delay into the repeat interval. Every later
    // tick replays the tune after TuneRepeatMs.
    MusicTimer->setInterval(TuneRepeatMs);
    m_program.PlaySound(u"gtune.wav"_s);
}

void Menu::onSelectGame(int index)
{
    // Playing the blank recording replaces the tune, so the game starts in silence.
    m_program.PlaySound(u"Blank.wav"_s);
    // A game chosen before the start tick: the tune must not begin behind it.
    Timer1->stop();
    MusicTimer->stop();
    // GameNumber is 1-based: button 0 stores 1. Program::openOptions later reads it to pick the
    // options dialog.
    m_program.settings().GameNumber = qint16(index + 1);
    // The wait cursor covers the game window's construction, which happens only the first time a
    // game is chosen.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    GameWindow& game = m_program.game(index + 1);
    // The game takes over this window's state, so a full-screen menu opens a full-screen game.
    game.takeWindowState(*this);
    // The game's start tick runs before the game shows, and the menu hides last, so some window is
    // on screen throughout.
    game.Timer1->start();
    game.show();
    QApplication::restoreOverrideCursor();
    hide();
}

void Menu::onMusic()
{
    Settings& settings = m_program.settings();
    // Turning music off silences the tune and stops the repeats. Turning it on plays the tune at
    // once through onMusicTimer, which also sets the long interval, so the next play comes one
    // full interval later.
    if (settings.MusicOn) {
        m_program.PlaySound(u"Blank.wav"_s);
        settings.MusicOn = False;
        MusicTimer->stop();
    } else {
        onMusicTimer();
        MusicTimer->start();
        settings.MusicOn = True;
    }
}

void Menu::onNotes()
{
    m_program.openNotes(this);
}

void Menu::beforeEnd()
{
    // The tune is silenced as the menu ends, so it does not outlast the window.
    m_program.PlaySound(u"Blank.wav"_s);
}
