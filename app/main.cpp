#include "games/catalog.h"
#include "shell/menu/program.h"
#include "shell/platform/platform.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(u"Wortlinde"_s);
    app.setQuitOnLastWindowClosed(false);

    DesktopPlatform platform;
    Program program(platform, QCoreApplication::applicationDirPath(), gameCatalogue());
    QObject::connect(&program, &Program::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    program.run();
    return app.exec();
}
