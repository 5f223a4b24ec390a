/*
 * Checks after each script line that the running program keeps its rules, reporting the first one
 * broken as a Breach with a rule and a detail. `before` notes which game is in front and whether
 * it was busy. `after` checks the windows, the settings, the text boxes and the hidden windows'
 * timers, then the rest rule in `checkRest`, then that the front game still offers a way on. The
 * rest rule keeps state across lines: it starts when a line leaves a busy game idle, or hides it
 * while the menu shows, and it lasts through the quiet lines that follow.
 */
#include "tools/scenario/invariants.h"

#include "shell/frame/colour_button.h"
#include "shell/frame/game_window.h"
#include "shell/menu/program.h"
#include "shell/platform/platform.h"
#include "shell/platform/timer.h"
#include "tools/scenario/script_line.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
// What may go on once a game is at rest, with the reason it is meant to.
struct Allowed {
    const char* window; // a game window's name, or "*"
    const char* pattern; // a timer's or a recording's name; * stands for any text
    const char* why;
};

// Timers that keep running after "Stop" (never after "Menü").
constexpr Allowed TimersRunningOn[] = {
    { "Pongo", "TimerStar(*)", "Zwengi's stars keep twinkling until the window goes" },
    { "Pongo", "TimerShootingStar", "Zwengi's shooting stars keep flying until the window goes" },
};

// Controls that lead on where a game hides all of its frame's buttons.
constexpr Allowed WaysOn[] = {
    { "Family", "ComShut", "the photo album hides all five buttons until \"Schließen\" closes it" },
};

// Recordings heard once a game was left for the menu: the menu's own.
constexpr Allowed SoundsAfterMenu[] = {
    { "*", "gtune.wav", "the menu's tune" },
};

// True when an entry's window is "*" or equals `window` and its wildcard pattern matches the whole
// of `name`: "TimerStar(*)" matches "TimerStar(3)" but not "MyTimerStar(3)".
bool allowed(const Allowed* begin, const Allowed* end, const QString& window, const QString& name)
{
    for (const Allowed* a = begin; a != end; ++a) {
        if (QLatin1String(a->window) != QLatin1String("*") && window != QLatin1String(a->window))
            continue;
        const auto pattern
            = QRegularExpression(QRegularExpression::wildcardToRegularExpression(QLatin1String(a->pattern)));
        if (pattern.match(name).hasMatch())
            return true;
    }
    return false;
}

// A setting's allowed values, both ends included.
struct Range {
    const char* setting;
    int low;
    int high;
};
constexpr Range SettingRanges[] = {
    { "MusicOn", -1, 0 },
    { "GameNumber", 0, 10 },
    { "GameMode", 0, 3 },
    { "AccuracyLevel", 1, 2 },
    { "TownMoves", 2, 5 },
    { "ShopItems", 3, 5 },
    { "ViewTime", 6000, 24000 },
    { "ItemsToRemember", 3, 5 },
    { "MonsterInterval", 150, 350 },
    { "ArithmeticMask", 1, 15 },
    { "QuestionMask", 1, 15 },
    { "Player1Colour", 0, 6 },
    { "Player2Colour", 0, 6 },
};
constexpr int LongestName = 25;
constexpr int FewestPrepositions = 3;

QString settingsFault(const Settings& settings)
{
    for (const Range& range : SettingRanges) {
        // A setting absent from `settings` reads as an invalid value, whose toInt() is 0.
        const int value = settings.value(QLatin1String(range.setting)).toInt();
        if (value < range.low || value > range.high)
            return u"%1 is %2, outside %3..%4"_s.arg(QLatin1String(range.setting))
                .arg(value)
                .arg(range.low)
                .arg(range.high);
    }
    // The checks run in order and the first fault found is the only one reported; an empty string
    // means all held.
    if (settings.Player1Colour == settings.Player2Colour)
        return u"both players have colour %1"_s.arg(settings.Player1Colour);
    for (const QString& name : { settings.Player1Name, settings.Player2Name })
        if (name.size() > LongestName)
            return u"a player's name has %1 characters"_s.arg(name.size());
    int on = 0;
    // Slots 1 to 7 are each checked to hold exactly True or False, and the True ones are counted.
    for (int i = 1; i <= 7; ++i) {
        if (settings.PrepositionOn[size_t(i)] != True && settings.PrepositionOn[size_t(i)] != False)
            return u"PrepositionOn(%1) is %2"_s.arg(i).arg(settings.PrepositionOn[size_t(i)]);
        on += settings.PrepositionOn[size_t(i)] == True;
    }
    if (on < FewestPrepositions)
        return u"only %1 prepositions are on"_s.arg(on);
    return QString();
}

bool usable(const QWidget* widget)
{
    // A null widget counts as unusable.
    return widget && widget->isVisible() && widget->isEnabled();
}

// The running timers of a window, but those meant to run on at rest.
QStringList runningTimers(const QWidget* window, bool allowRunningOn)
{
    QStringList running;
    // Only enabled timers count; with `allowRunningOn` the ones listed in TimersRunningOn for this
    // window's name are left out.
    for (const Timer* timer : window->findChildren<Timer*>()) {
        if (!timer->isEnabled())
            continue;
        if (allowRunningOn
            && allowed(
                std::begin(TimersRunningOn), std::end(TimersRunningOn), window->objectName(), timer->objectName()))
            continue;
        running << timer->objectName();
    }
    return running;
}

bool otherWayOn(const GameWindow& game)
{
    // The control must be both listed for this window's name and visible and enabled.
    for (const QWidget* control : game.findChildren<QWidget*>())
        if (usable(control) && allowed(std::begin(WaysOn), std::end(WaysOn), game.objectName(), control->objectName()))
            return true;
    return false;
}

// Null while any modal window is up; else the last visible game window in the program's window
// order.
GameWindow* frontGame(Program& program)
{
    if (QApplication::activeModalWidget())
        return nullptr;
    GameWindow* front = nullptr;
    for (QWidget* window : program.windows())
        if (auto* game = qobject_cast<GameWindow*>(window); game && game->isVisible())
            front = game;
    return front;
}

// A game counts as busy while its second command or its "again" control shows.
bool busy(const GameWindow& game)
{
    return game.Command2->isVisible() || game.Again->isVisible();
}

bool idle(const GameWindow& game)
{
    // A hidden game counts as idle, so leaving a game for the menu can start a rest.
    return !game.isVisible() || (!game.Command2->isVisible() && !game.Again->isVisible() && game.Command1->isVisible());
}

// Lines after which a game at rest must still be at rest: time passing,
// draws given, the window's state.
bool keepsRest(const ScriptLine& line)
{
    static const QStringList quiet { u"wait"_s, u"random"_s, u"maximise"_s, u"restore"_s, u"resize"_s, u"expect"_s,
        u"clock"_s, u"shot"_s };
    // An empty line has no first word, which matches none of these.
    return quiet.contains(line.words.value(0));
}
} // namespace

Invariants::Invariants(TestPlatform& platform)
    : m_platform(platform)
{
}

void Invariants::before(const ScriptLine&, Program& program)
{
    // Kept as a guarded pointer: a game window deleted during the line makes it null, and no rest
    // can begin from it.
    m_front = frontGame(program);
    m_frontBusy = m_front && busy(*m_front);
}

Invariants::Breach Invariants::after(const ScriptLine& line, Program& program)
{
    // A fresh program starts with no game at rest, and no other rule is checked on the start line.
    if (line.words.value(0) == QLatin1String("start")) {
        m_resting = nullptr;
        return {};
    }
    if (program.isEnded())
        return {};

    // Modal dialogs do not count here; exactly one plain window must show, so both none and two
    // are breaches.
    QStringList mainWindows;
    for (QWidget* window : program.windows())
        if (window->isVisible() && !window->isModal())
            mainWindows << window->objectName();
    if (mainWindows.size() != 1)
        return { u"one main window"_s, u"shown: %1"_s.arg(mainWindows.join(u", "_s)) };

    if (const QString fault = settingsFault(program.settings()); !fault.isEmpty())
        return { u"settings in range"_s, fault };

    // Text boxes are checked on every window, hidden ones too.
    for (QWidget* window : program.windows()) {
        for (const QLineEdit* box : window->findChildren<QLineEdit*>())
            if (box->text().size() > box->maxLength())
                return { u"text within its limit"_s,
                    u"%1.%2 holds %3 characters, over %4"_s.arg(window->objectName(), box->objectName())
                        .arg(box->text().size())
                        .arg(box->maxLength()) };
        // (A dialog's start tick may still come after it closed: harmless.)
        if (!window->isVisible() && !window->isModal())
            if (const QStringList running = runningTimers(window, false); !running.isEmpty())
                return { u"hidden window silent"_s,
                    u"%1 is hidden with %2 running"_s.arg(window->objectName(), running.join(u", "_s)) };
    }

    // A breach carries a non-empty rule, so an empty rule means the rest rule held.
    if (const Breach rest = checkRest(line, program); !rest.rule.isEmpty())
        return rest;

    GameWindow* game = frontGame(program);
    // A timer still running counts as the game moving on by itself, so only a game with none of
    // its three controls in reach, no running timer and no listed alternative breaches.
    if (game && !usable(game->Command1) && !usable(game->Command2) && !game->Again->isVisible()
        && runningTimers(game, true).isEmpty() && !otherWayOn(*game))
        return { u"a way on"_s,
            u"%1 shows no way on: Beginnen, Stop and Noch einmal? are out of reach"_s.arg(game->objectName()) };
    return {};
}

Invariants::Breach Invariants::checkRest(const ScriptLine& line, Program& program)
{
    const auto& sounds = m_platform.soundLog().events();
    // Any line other than a quiet one ends the current rest; the same line may then begin a new
    // one.
    if (!keepsRest(line)) {
        m_resting = nullptr;
        // The learner stopped a running game, answered "Nein", or went to the menu.
        // (Not when the same line went on into another game.)
        const bool atMenu = !frontGame(program) && program.window(u"Menu"_s) && program.window(u"Menu"_s)->isVisible();
        // A rest begins when the game in front before the line is now idle and either was busy
        // before it, or is now hidden while the menu shows.
        if (m_front && idle(*m_front) && (m_frontBusy || (!m_front->isVisible() && atMenu))) {
            m_resting = m_front;
            m_restingByMenu = !m_front->isVisible();
            // Sounds already logged when the rest begins are not held against it.
            m_soundsAtRest = sounds.size();
        }
    }
    if (!m_resting)
        return {};
    const QString name = m_resting->objectName();
    const QString how = m_restingByMenu ? u"after Menü"_s : u"after Stop"_s;
    // After Stop the listed timers may run on; after Menü the hidden game may run none.
    if (const QStringList running = runningTimers(m_resting, !m_restingByMenu); !running.isEmpty())
        return { u"silent at rest"_s, u"%1 %2: %3 running"_s.arg(name, how, running.join(u", "_s)) };
    for (qsizetype i = m_soundsAtRest; i < sounds.size(); ++i) {
        const SoundEvent& sound = sounds[i];
        // Only after Menü are the menu's own recordings let through.
        if (m_restingByMenu && allowed(std::begin(SoundsAfterMenu), std::end(SoundsAfterMenu), name, sound.name))
            continue;
        return {
            u"silent at rest"_s,
            u"%1 %2: %3 heard at %4 ms"_s.arg(name, how, sound.name.isEmpty() ? u"a beep"_s : sound.name).arg(sound.at)
        };
    }
    // The sounds let through are marked as checked, so the next line is judged only by what it
    // adds.
    m_soundsAtRest = sounds.size();
    return {};
}
