#include "games/catalog.h"
#include "shell/menu/program.h"
#include "shell/platform/platform.h"
#include "tools/benchmark/benchmark_table.h"
#include "tools/benchmark/program_rows.h"
#include "tools/benchmark/scenario_rows.h"
#include "tools/benchmark/scene_rows.h"
#include "tools/benchmark/start_probe.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTextStream>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {
constexpr int Repetitions = 15;
// A fresh process's start-up moves by a tenth from one start to the next on
// the development machine: the median of this many starts of each kind.
constexpr int ProcessStarts = 15;
// On the development machine a fresh process runs slower for about its first
// second: the first scene it timed took up to twice as long as the same scene
// timed after a pause, whether the pause was idle or busy. The start-up has
// rows of its own; the scenes are timed once the child has settled.
constexpr int SettleMs = 1500;

// The scenes once more in a child process whose screen has pixel ratio 2.
BenchmarkTable scenesAtRatioTwo(int runs, bool settle, QString& error)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_SCALE_FACTOR"_s, u"2"_s);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments { u"--scenes-only"_s, u"--runs"_s, QString::number(runs) };
    if (settle)
        arguments << u"--settle"_s << QString::number(SettleMs);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        error = u"the scenes at pixel ratio 2 could not be measured"_s;
        return {};
    }
    return BenchmarkTable::fromJson(QJsonDocument::fromJson(child.readAllStandardOutput()).array());
}
} // namespace

// Weighs the program against the budgets of its design: painting, start-up,
// memory and the scenario runner's speed, from one run.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    QCommandLineParser options;
    options.setApplicationDescription(u"Times Wortlinde's painting, start-up, memory and scenario runner."_s);
    options.addHelpOption();
    const QCommandLineOption json(u"json"_s, u"Prints the rows as JSON."_s);
    const QCommandLineOption quick(
        u"quick"_s, u"One run of each figure and one script per game: only to see that it works."_s);
    const QCommandLineOption ignoreBudgets(u"ignore-budgets"_s, u"Ends with 0 even when a row is over its budget."_s);
    const QCommandLineOption runs(u"runs"_s, u"Timed runs of each paint (default 15)."_s, u"n"_s);
    const QCommandLineOption scenarios(u"scenarios"_s, u"The folder of scenario scripts to play."_s, u"folder"_s,
        QString::fromUtf8(WORTLINDE_SCENARIOS));
    const QCommandLineOption scenesOnly(u"scenes-only"_s, u"Only the scenes, as JSON (used at pixel ratio 2)."_s);
    const QCommandLineOption settle(
        u"settle"_s, u"Waits this many milliseconds before timing the scenes (with --scenes-only)."_s, u"ms"_s);
    const QCommandLineOption probe(
        u"probe"_s, u"Starts up to a first paint (used for the start-up rows)."_s, u"kind"_s);
    options.addOptions({ json, quick, ignoreBudgets, runs, scenarios, scenesOnly, settle, probe });
    options.process(app);

    if (options.isSet(probe))
        return runStartProbe(options.value(probe));

    const int repetitions
        = options.isSet(runs) ? qMax(1, options.value(runs).toInt()) : (options.isSet(quick) ? 1 : Repetitions);
    TestPlatform platform;
    Program program(platform, QCoreApplication::applicationDirPath(), gameCatalogue());
    QTextStream out(stdout);

    if (options.isSet(scenesOnly)) {
        QThread::msleep(qBound(0, options.value(settle).toInt(), 10000));
        out << QJsonDocument(sceneRows(program, repetitions, false).json()).toJson();
        return 0;
    }

    BenchmarkTable table;
    QStringList errors;
    table.addAll(startUpRows(program, platform.virtualClock()));
    table.addAll(startProbeRows(options.isSet(quick) ? 1 : ProcessStarts));
    table.addAll(visitRows(program, platform.virtualClock()));
    table.addAll(sceneRows(program, repetitions, true));
    QString error;
    table.addAll(scenesAtRatioTwo(repetitions, !options.isSet(quick), error));
    if (!error.isEmpty())
        errors.append(error);
    int failures = 0;
    table.addAll(scenarioRows(options.value(scenarios), options.isSet(quick), failures));
    if (failures > 0)
        errors.append(u"%1 scenario scripts failed"_s.arg(failures));

    if (options.isSet(json)) {
        out << QJsonDocument(QJsonObject { { u"rows"_s, table.json() }, { u"over"_s, table.overBudgetCount() },
                                 { u"errors"_s, QJsonArray::fromStringList(errors) } })
                   .toJson();
    } else {
        out << u"Release figures count; median and worst of %1 timed runs after a warm-up.\n"_s.arg(repetitions);
        out << table.text();
        out << u"%1 rows over budget\n"_s.arg(table.overBudgetCount());
        for (const QString& line : errors)
            out << u"error: "_s << line << '\n';
    }
    out.flush();
    if (!errors.isEmpty())
        return 2;
    return table.overBudgetCount() > 0 && !options.isSet(ignoreBudgets) ? 1 : 0;
}
