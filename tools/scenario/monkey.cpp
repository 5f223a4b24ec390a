/*
 * Drives the program with random learner actions, one scenario line at a time, through a
 * ScenarioRunner that checks the invariants after every line. `nextLine` starts sessions and picks
 * each action from the front window's named controls, weighted by kind, or a wait. The script
 * played so far is kept, so that on the first failure `report` can shrink it, save it and print
 * how to replay it. All chance comes from one seeded generator, so a seed repeats its run.
 */
#include "tools/scenario/monkey.h"

#include "shell/menu/program.h"
#include "tools/scenario/monkey_texts.h"
#include "tools/scenario/scenario_runner.h"
#include "tools/scenario/script_shrinker.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTextStream>
#include <random>

using namespace Qt::StringLiterals;

namespace {
const QString CheckLine = u"check invariants"_s;

// Frameless windows (the splash) and those that leave the box out have none.
bool hasCloseBox(const QWidget* window)
{
    // Without CustomizeWindowHint a window has the usual box; with it, only an explicit close
    // button hint gives one.
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags & Qt::FramelessWindowHint || window->windowType() == Qt::SplashScreen)
        return false;
    return !(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowCloseButtonHint);
}

QWidget* mainWindow(Program& program)
{
    // The last visible plain window in the program's order wins; null when none shows.
    QWidget* main = nullptr;
    for (QWidget* window : program.windows())
        if (window->isVisible() && !window->isModal())
            main = window;
    return main;
}

struct Candidate {
    // The control's window name and object name joined by a dot, as script lines name it.
    QString target; // "W.C"
    QWidget* widget;
    // Relative chance of being picked; 0 never is.
    double weight;
};

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options)
        : m_options(options)
        , m_chance(options.seed)
        , m_runner(std::make_unique<ScenarioRunner>(options.programFolder, false))
    {
    }

    int run();

private:
    QString nextLine();
    QString actionIn(Program& program, QWidget* front);
    QString clickOrWait(const QList<Candidate>& controls, const QString& action);
    QList<Candidate> controlsOf(QWidget* window, bool usableOnly) const;
    // Uniform in 0..n-1; `n` must be at least 1.
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_chance); }
    QString waitLine();
    QString randomLine();
    int report(const ScenarioRunner::Outcome& outcome);

    MonkeyOptions m_options;
    std::mt19937_64 m_chance;
    std::unique_ptr<ScenarioRunner> m_runner; // gone before a failing script shrinks
    QStringList m_script;
    qint64 m_sessionLeft = 0;
};

int Monkey::run()
{
    QElapsedTimer clock;
    clock.start();
    // The check line comes first, so the invariants hold from the first action on, and replays
    // start with it too.
    m_script << CheckLine;
    m_runner->runLine(ScriptLine::parse(CheckLine, 1));
    for (qint64 done = 0; done < m_options.actions; ++done) {
        const QString line = nextLine();
        m_script << line;
        if (m_options.log)
            QTextStream(stdout) << line << '\n';
        // Line numbers follow the script's length, so a failure names the action's place in it.
        const ScenarioRunner::Outcome outcome = m_runner->runLine(ScriptLine::parse(line, int(m_script.size())));
        if (outcome.failed())
            return report(outcome);
        // Every ten thousand actions the rate is reported: 10000 actions in 2500 ms gives 4000 a
        // second; the qMax guards a zero clock.
        if ((done + 1) % 10000 == 0)
            QTextStream(stderr) << "monkey seed " << m_options.seed << ": " << done + 1 << " actions, "
                                << qint64((done + 1) * 1000.0 / qMax<qint64>(1, clock.elapsed())) << " a second\n";
    }
    QTextStream(stdout) << "monkey seed " << m_options.seed << ": " << m_options.actions
                        << " actions, every invariant held\n";
    return 0;
}

QString Monkey::nextLine()
{
    Program* program = m_runner->currentProgram();
    // The counter starts at 0, so the first call starts the program. Set to N it allows N more
    // actions: 50 + 100 = 150 gives 150 actions before the next start, so sessions run 50 to 799
    // actions.
    if (!program || program->isEnded() || m_sessionLeft-- <= 0) {
        // Sessions of fifty to eight hundred actions keep a failing
        // script short: it starts at the last `start`.
        m_sessionLeft = 50 + roll(750);
        return u"start"_s;
    }
    QWidget* front = m_runner->frontWindow();
    // A window that scripts cannot name (none so far) gets no action.
    if (!front || program->window(front->objectName()) != front)
        return waitLine();
    return actionIn(*program, front);
}

QString Monkey::actionIn(Program& program, QWidget* front)
{
    const QString frontName = front->objectName();
    // With a chosen game, 85 out of 100 visits to the menu click that game's button, if it is
    // usable; game 3 is `SelectGame(2)`.
    if (m_options.game > 0 && frontName == QLatin1String("Menu") && roll(100) < 85) {
        const QString button = u"Menu.SelectGame(%1)"_s.arg(m_options.game - 1);
        for (const Candidate& c : controlsOf(front, true))
            if (c.target == button)
                return u"click "_s + button;
    }
    QWidget* focus = front->focusWidget();
    // Out of 10000: 34% click, 3% double click, 5% hover, 4% poke, 12% key, 12% type, 2% scroll
    // bar, 1.5% random draws, 0.7% window state, 0.05% close, the rest a wait. A branch that
    // cannot act falls through to the next bound r is under: r = 5000 with no focus goes to the
    // scroll bar branch and, with no scroll bar, to random draws.
    const int r = roll(10000);
    if (r < 3400)
        return clickOrWait(controlsOf(front, true), u"click"_s);
    if (r < 3700)
        return clickOrWait(controlsOf(front, true), u"dblclick"_s);
    if (r < 4200)
        return clickOrWait(controlsOf(front, true), u"hover"_s);
    if (r < 4600) {
        // Anywhere on any window shown, hidden and disabled controls too:
        // the desktop refuses what a learner could not reach.
        QList<Candidate> all;
        for (QWidget* window : program.windows())
            if (window->isVisible())
                all << controlsOf(window, false);
        return clickOrWait(all, u"poke"_s);
    }
    if (r < 5800 && focus) {
        static const QStringList keys { u"Enter"_s, u"Escape"_s, u"Tab"_s, u"Left"_s, u"Right"_s, u"Up"_s, u"Down"_s,
            u"Space"_s, u"Backspace"_s, u"Delete"_s, u"Home"_s, u"End"_s };
        // One key line in four types a single lowercase letter instead.
        if (roll(4) == 0)
            return u"type "_s + ScriptLine::quote(QString(QChar(u'a' + roll(26))));
        return u"key "_s + keys[roll(int(keys.size()))];
    }
    if (r < 7000 && focus)
        return u"type "_s + ScriptLine::quote(monkeyText(m_chance));
    if (r < 7200) {
        // The first usable scroll bar found is set to a uniform value within its own range, which
        // `set` accepts.
        for (const Candidate& c : controlsOf(front, true))
            if (auto* slider = qobject_cast<QAbstractSlider*>(c.widget))
                return u"set %1 %2"_s.arg(c.target).arg(
                    std::uniform_int_distribution<int>(slider->minimum(), slider->maximum())(m_chance));
    }
    if (r < 7350)
        return randomLine();
    if (r < 7420) {
        QWidget* main = mainWindow(program);
        if (main) {
            const QString name = main->objectName();
            switch (roll(3)) {
            case 0:
                return u"maximise "_s + name;
            case 1:
                return u"restore "_s + name;
            default:
                // Sizes from 600x450 up to 2399x1799 pixels.
                return u"resize %1 %2 %3"_s.arg(name).arg(600 + roll(1800)).arg(450 + roll(1350));
            }
        }
    }
    if (r < 7425) {
        // The close box: on a main window it ends the program, which the
        // next action starts again; on a dialog it only closes the dialog.
        if (hasCloseBox(front) && (front->isModal() || roll(4) == 0))
            return u"close "_s + frontName;
    }
    return waitLine();
}

QString Monkey::clickOrWait(const QList<Candidate>& controls, const QString& action)
{
    double total = 0;
    for (const Candidate& c : controls)
        total += c.weight;
    // No candidates, or only weightless ones, turn the action into a wait.
    if (total <= 0)
        return waitLine();
    // A point in [0, total) is walked through the weights: weights 4, 1, 2 and a draw of 4.5 pick
    // the second.
    double at = std::uniform_real_distribution<double>(0, total)(m_chance);
    for (const Candidate& c : controls) {
        at -= c.weight;
        if (at < 0)
            return action + u' ' + c.target;
    }
    // Reached only if rounding leaves the point at or above zero after the last weight.
    return action + u' ' + controls.last().target;
}

QList<Candidate> Monkey::controlsOf(QWidget* window, bool usableOnly) const
{
    QList<Candidate> list;
    const bool inChosenGame = m_options.game > 0 && window->isVisible() && window->objectName() != u"Menu"_s;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Unnamed controls cannot be named in a script, `qt_` ones are Qt's own parts, and
        // controls of another top-level window belong to that window's list.
        if (name.isEmpty() || name.startsWith(u"qt_"_s) || widget->window() != window)
            continue;
        if (usableOnly && !(widget->isVisible() && widget->isEnabled()))
            continue;
        // The runner finds a control by its name: skip one that another hides.
        if (window->findChild<QObject*>(name) != widget)
            continue;
        double weight = 1;
        // Buttons are four times and text boxes twice as likely as other controls.
        if (qobject_cast<QAbstractButton*>(widget))
            weight = 4;
        else if (qobject_cast<QLineEdit*>(widget))
            weight = 2;
        // In a chosen game, "Menü" is seldom pressed: the monkey plays on.
        if (inChosenGame && name == u"Command8"_s)
            weight = 0.3;
        list.append({ window->objectName() + u'.' + name, widget, weight });
    }
    return list;
}

QString Monkey::waitLine()
{
    // 40% up to 100 ms, 30% 100 to 1999 ms, 20% 2 to 8 s, 10% 8 to 30 s, so the program's timers
    // both fire and get cut short.
    const int kind = roll(10);
    int ms = 0;
    if (kind < 4)
        ms = roll(101);
    else if (kind < 7)
        ms = 100 + roll(1900);
    else if (kind < 9)
        ms = 2000 + roll(6000);
    else
        ms = 8000 + roll(22001);
    return u"wait %1"_s.arg(ms);
}

QString Monkey::randomLine()
{
    QString line = u"random"_s;
    const int count = 1 + roll(6);
    for (int i = 0; i < count; ++i)
        line += u" %1"_s.arg(roll(1000) / 1000.0, 0, 'f', 3);
    return line;
}

int Monkey::report(const ScenarioRunner::Outcome& outcome)
{
    QTextStream err(stderr);
    // The leading check line is not counted as an action.
    const qsizetype actions = m_script.size() - 1;
    // A failure without an invariant came from a line the runner could not play.
    const QString rule = outcome.invariant.isEmpty() ? u"a line the runner refused"_s : outcome.invariant;
    err << "monkey seed " << m_options.seed << ", action " << actions << ": broke `" << rule << "`: " << outcome.failure
        << '\n';

    // The shrinker starts the program afresh for every try: this run's
    // windows must be gone first.
    m_runner.reset();
    // The shrinker gets the actions without the check line, which it adds itself, and the line
    // that failed.
    ScriptShrinker shrinker(m_options.programFolder, CheckLine, outcome, m_script.last());
    const QStringList shrunk = shrinker.shrink(m_script.mid(1), m_options.shrinkSeconds);
    const QString file = u"monkey-%1.scn"_s.arg(m_options.seed);
    QString text
        = u"# A monkey's run, seed %1%2, broke `%3` after %4 actions; shrunk to %5 lines:\n# %6\n"_s.arg(m_options.seed)
              .arg(m_options.game > 0 ? u", game %1"_s.arg(m_options.game) : QString())
              .arg(rule)
              .arg(actions)
              .arg(shrunk.size())
              .arg(outcome.failure);
    text += CheckLine + u'\n' + shrunk.join(u'\n') + u'\n';
    QFile out(file);
    // The replay file goes to the current directory; the same text goes to stderr either way.
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(text.toUtf8());
    err << text << "# replay: wortlinde-scenario " << file << (shrinker.reproduced() ? "" : "  (did not fail alone)")
        << '\n';
    // Any failure ends the run with 1.
    return 1;
}
} // namespace

int runMonkey(const MonkeyOptions& options)
{
    // A click on a window behind a modal one asks the desktop to raise the
    // modal one, and a resize hands it size hints, neither of which the
    // offscreen desktop can take: it says so every time.
    static QtMessageHandler previous = nullptr;
    // The lambda takes no captures, so the previous handler is kept in a static; every other
    // message goes on to it unchanged.
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(u"This plugin does not support "_s))
            previous(type, context, message);
    });
    Monkey monkey(options);
    return monkey.run();
}
