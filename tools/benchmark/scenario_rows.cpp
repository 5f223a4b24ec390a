/*
 * Finds the scenario scripts and plays each in turn in this process with a fresh runner. It
 * reports how much virtual play time is covered per real second, and the real milliseconds per
 * virtual minute, which is held to a budget.
 */
#include "tools/benchmark/scenario_rows.h"

#include "tools/scenario/scenario_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace {
constexpr double MinuteBudgetMs = 50;

QStringList scripts(const QString& folder, bool firstOnly)
{
    QStringList found;
    QDirIterator files(folder, { u"*.scn"_s }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found.append(files.next());
    // Sorting makes each folder's scripts adjacent and its first one fixed, which the loop below
    // relies on.
    found.sort();
    if (!firstOnly)
        return found;
    QStringList first;
    QString lastFolder;
    for (const QString& script : found) {
        const QString scriptFolder = QFileInfo(script).path();
        // A script is kept only when its folder differs from the previous script's.
        if (scriptFolder != lastFolder)
            first.append(script);
        lastFolder = scriptFolder;
    }
    return first;
}
} // namespace

BenchmarkTable scenarioRows(const QString& folder, bool firstOnly, int& failures)
{
    const QStringList files = scripts(folder, firstOnly);
    qint64 playedMs = 0;
    QElapsedTimer real;
    real.start();
    for (const QString& file : files) {
        ScenarioRunner runner(QCoreApplication::applicationDirPath(), false);
        if (!runner.runFile(file))
            ++failures;
        playedMs += runner.playedMs();
    }
    const double realMs = double(real.nsecsElapsed()) / 1e6;
    // An empty or wrong folder counts as one failure, so a run with no play cannot pass.
    if (files.isEmpty())
        ++failures;
    const QString section = u"scenario runner: %1 scripts, %2 s played in %3 ms"_s.arg(files.size())
                                .arg(double(playedMs) / 1000, 0, 'f', 1)
                                .arg(realMs, 0, 'f', 0);
    BenchmarkTable table;
    // For example, 2000 ms real for 120000 ms played gives 2000 * 60000 / 120000 = 1000 ms per
    // minute; with nothing played the figure is NaN, which never counts as over budget.
    const double perMinute = playedMs > 0 ? realMs * 60000.0 / double(playedMs) : std::nan("");
    table.add({ section, u"virtual seconds played per real second"_s,
        realMs > 0 ? double(playedMs) / realMs : std::nan(""), std::nan(""), u"x"_s });
    table.add({ section, u"real time for a minute of play"_s, perMinute, std::nan(""), u"ms"_s, MinuteBudgetMs });
    return table;
}
