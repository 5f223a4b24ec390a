/*
 * Measures the program's start-up and each game's first opening in real elapsed time, while the
 * program's own waits run on a virtual clock advanced by hand. PaintWatch ends each measurement:
 * it filters every application event and records the first paint of any widget whose window has
 * the given object name. waitForPaint spins the event loop until then or until ten seconds pass.
 * Each watch is scoped so its filter is removed before the next one is installed.
 */
#include "tools/benchmark/program_rows.h"

#include "shell/frame/colour_button.h"
#include "shell/frame/game_window.h"
#include "shell/menu/menu_window.h"
#include "shell/menu/program.h"
#include "shell/platform/clock.h"
#include "tools/benchmark/timing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>

using namespace Qt::StringLiterals;

namespace {
constexpr double MemoryBudgetMb = 60;
constexpr int PaintTimeoutMs = 10000;

// Sees the first paint of anything in the window of that name.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QString& windowName)
        : m_windowName(windowName)
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    // Runs the event loop until the window has been painted.
    bool waitForPaint()
    {
        QElapsedTimer waited;
        waited.start();
        // Processes events in slices of at most 5 ms so the flag and the timeout are checked
        // often. The callers here do not check the result, so a paint that never comes adds the
        // full ten seconds to the row's time.
        while (!m_painted && waited.elapsed() < PaintTimeoutMs)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return m_painted;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window()->objectName() == m_windowName)
            m_painted = true;
        // Returning false lets every event go on to its target; the filter only watches.
        return false;
    }

private:
    QString m_windowName;
    bool m_painted = false;
};

double sinceMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

BenchmarkRow single(
    const QString& section, const QString& name, double value, const QString& unit, double budget = std::nan(""))
{
    // A single figure has no worst value, and the default NaN budget makes the row one shown for
    // comparison only.
    return { section, name, value, std::nan(""), unit, budget };
}
} // namespace

BenchmarkTable startUpRows(Program& program, VirtualClock& clock)
{
    const QString section = u"start-up in the process (virtual waits cost nothing)"_s;
    BenchmarkTable table;
    QElapsedTimer started;
    // Both start-up rows are measured from this one timer, so the menu row includes the time to
    // the splash.
    started.start();
    {
        PaintWatch splash(u"StartUp"_s);
        program.run();
        splash.waitForPaint();
    }
    table.add(single(section, u"to the splash painted"_s, sinceMs(started), u"ms"_s));
    {
        PaintWatch menu(u"Menu"_s);
        // Moves the virtual clock 2500 ms ahead in one step, so whatever the program has scheduled
        // on it within that time runs now at no real cost.
        clock.advance(2500);
        menu.waitForPaint();
    }
    table.add(single(section, u"to the menu painted"_s, sinceMs(started), u"ms"_s));
    return table;
}

BenchmarkTable visitRows(Program& program, VirtualClock& clock)
{
    const QString opening = u"first opening of each game from the menu"_s;
    const QString memory = u"resident memory"_s;
    BenchmarkTable openings;
    BenchmarkTable memoryTable;
    Menu& menu = program.menu();
    memoryTable.add(single(memory, u"at the menu"_s, residentMegabytes(), u"MB"_s));
    // Games are numbered 1 to 10 while the SelectGame buttons are indexed from 0, hence number -
    // 1.
    for (int number = 1; number <= 10; ++number) {
        QElapsedTimer opened;
        opened.start();
        GameWindow* game = nullptr;
        {
            menu.SelectGame[size_t(number - 1)]->click();
            game = &program.game(number);
            // The watch is installed before the clock moves and before the event loop runs again,
            // so the paint that follows cannot be missed.
            PaintWatch painted(game->objectName());
            clock.advance(20); // the game's start tick
            painted.waitForPaint();
        }
        openings.add(single(opening, game->windowTitle(), sinceMs(opened), u"ms"_s));
        {
            PaintWatch back(menu.objectName());
            game->Command8->click();
            clock.advance(20);
            back.waitForPaint();
        }
        // Only the reading after the tenth game carries the 60 MB budget; the earlier readings are
        // for comparison.
        memoryTable.add(single(memory, u"after game %1, back at the menu"_s.arg(number), residentMegabytes(), u"MB"_s,
            number == 10 ? MemoryBudgetMb : std::nan("")));
    }
    BenchmarkTable table;
    // Openings and memory are gathered apart so each section's rows stay together under one
    // heading in the printed table.
    table.addAll(openings);
    table.addAll(memoryTable);
    return table;
}
