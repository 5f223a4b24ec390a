/*
 * Runs scenario script files, or a random monkey session, against the program on the offscreen
 * desktop, and turns the result into an exit code. Each file gets its own fresh ScenarioRunner; a
 * run with `--monkey` ignores any files. Wrong or missing numbers print the usage and end with 2;
 * failed scripts end with 1.
 */
#include "tools/scenario/monkey.h"
#include "tools/scenario/scenario_runner.h"

#include <QApplication>
#include <QTextStream>

// Plays scenario scripts against the real windows on a virtual clock.
int main(int argc, char* argv[])
{
    // A desktop platform set in the environment is kept, so the windows can also be watched.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Scripts close and start the program again, so closing its last window must not quit the
    // application.
    app.setQuitOnLastWindowClosed(false);

    bool log = false;
    QStringList files;
    MonkeyOptions monkey;
    monkey.programFolder = QCoreApplication::applicationDirPath();
    bool numbersOk = true;
    const QStringList args = app.arguments().mid(1);
    // Reads the word after an option; a missing, non-numeric or negative word marks the whole
    // command line wrong, so "--seed" as the last word prints the usage.
    auto number = [&](qsizetype i) {
        bool ok = false;
        const qint64 value = args.value(i).toLongLong(&ok);
        numbersOk = numbersOk && ok && value >= 0;
        return value;
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--log"))
            log = true;
        else if (arg == QLatin1String("--monkey"))
            monkey.actions = number(++i);
        else if (arg == QLatin1String("--seed"))
            monkey.seed = quint64(number(++i));
        else if (arg == QLatin1String("--game"))
            monkey.game = int(number(++i));
        else if (arg == QLatin1String("--shrink-seconds"))
            monkey.shrinkSeconds = int(number(++i));
        else
            files.append(arg);
    }
    // Nothing to do, whether no files and no monkey, is also a usage error; `--game` above 10 is
    // refused, and 0 means any game.
    if (!numbersOk || monkey.game > 10 || (files.isEmpty() && monkey.actions == 0)) {
        QTextStream(stderr) << "usage: wortlinde-scenario [--log] FILE...\n"
                               "       wortlinde-scenario --monkey N [--seed S] [--game 1..10] [--shrink-seconds T]\n";
        return 2;
    }
    if (monkey.actions > 0) {
        monkey.log = log;
        return runMonkey(monkey);
    }
    int failed = 0;
    for (const QString& file : files) {
        ScenarioRunner runner(QCoreApplication::applicationDirPath(), log);
        if (!runner.runFile(file))
            ++failed;
    }
    QTextStream(stdout) << files.size() - failed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
