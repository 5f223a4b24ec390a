#include "shell/platform.h"
#include "shell/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Wortlinde"));
    app.setQuitOnLastWindowClosed(false);

    DesktopPlatform platform;
    Program program(platform, QCoreApplication::applicationDirPath());
    QObject::connect(&program, &Program::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    program.run();
    return app.exec();
}
