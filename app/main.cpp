#include "games/catalog.h"
#include "shell/menu/program.h"
#include "shell/platform/platform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
struct CommandLine {
    bool fullScreen = false;
    std::optional<int> exitCode; // set when the program has answered and ends
};

// Read before any window system is asked for, so that --help and --version
// answer on a terminal without a screen.
CommandLine readCommandLine(int argc, char* argv[])
{
    QCommandLineParser options;
    options.setApplicationDescription(u"Wortlinde: English-speaking children practise German in ten small games."_s);
    const QCommandLineOption help({ u"h"_s, u"help"_s }, u"Shows these options and ends."_s);
    const QCommandLineOption version({ u"v"_s, u"version"_s }, u"Shows the version and ends."_s);
    const QCommandLineOption fullScreen(u"fullscreen"_s, u"Opens the windows full screen."_s);
    options.addOptions({ help, version, fullScreen });

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLine line;
    const bool understood = options.parse(arguments);
    if (understood && !options.isSet(help) && !options.isSet(version)) {
        line.fullScreen = options.isSet(fullScreen);
        return line;
    }
    // The usage names the program as it was called: that takes an application.
    QCoreApplication answering(argc, argv);
    if (!understood) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(options.errorText()), qPrintable(options.helpText()));
        line.exitCode = 2;
    } else if (options.isSet(help)) {
        std::fputs(qPrintable(options.helpText()), stdout);
        line.exitCode = 0;
    } else {
        std::printf("wortlinde %s\n", WORTLINDE_VERSION);
        line.exitCode = 0;
    }
    return line;
}
} // namespace

int main(int argc, char* argv[])
{
    const CommandLine line = readCommandLine(argc, argv);
    if (line.exitCode)
        return *line.exitCode;

    QApplication app(argc, argv);
    app.setApplicationName(u"Wortlinde"_s);
    app.setApplicationVersion(QString::fromLatin1(WORTLINDE_VERSION));
    // Lets the desktop match the windows to the menu entry and its icon.
    app.setDesktopFileName(u"io.github.wortlinde.Wortlinde"_s);
    app.setQuitOnLastWindowClosed(false);

    DesktopPlatform platform;
    Program program(platform, QCoreApplication::applicationDirPath(), gameCatalogue());
    program.setStartFullScreen(line.fullScreen);
    QObject::connect(&program, &Program::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    program.run();
    return app.exec();
}
