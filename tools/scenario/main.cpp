#include "tools/scenario/scenario_runner.h"

#include <QApplication>
#include <QTextStream>

// Plays scenario scripts against the real windows on a virtual clock.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    bool log = false;
    QStringList files;
    for (const QString& arg : app.arguments().mid(1)) {
        if (arg == QLatin1String("--log"))
            log = true;
        else
            files.append(arg);
    }
    if (files.isEmpty()) {
        QTextStream(stderr) << "usage: wortlinde-scenario [--log] FILE...\n";
        return 2;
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
