#include "games/catalog.h"
#include "shell/frame/game_window.h"
#include "shell/frame/scene_panel.h"
#include "shell/menu/menu_window.h"
#include "shell/menu/program.h"
#include "shell/platform/platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int repetitions = 15;

// The median of several timed runs in milliseconds, after one untimed run
// that loads fonts and pictures.
double medianMs(const std::function<void()>& work)
{
    work();
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void measure(QTextStream& out, const QString& name, QWidget& window)
{
    window.show();
    QApplication::processEvents();
    double scene = 0;
    const auto panels = window.findChildren<ScenePanel*>();
    for (ScenePanel* panel : panels)
        scene += medianMs([panel] {
            panel->repaintScene();
            panel->picture();
        });
    const double grab = medianMs([&window] { window.grab(); });
    out << QString("%1 %2 %3 %4\n").arg(name, -34).arg(panels.size(), 6).arg(scene, 10, 'f', 2).arg(grab, 10, 'f', 2);
    out.flush();
    window.hide();
}

} // namespace

// Times painting every window's scene into its cache and grabbing the whole
// window, offscreen, so that changes to the painting code can be weighed.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    TestPlatform platform;
    Program program(platform, QCoreApplication::applicationDirPath(), gameCatalogue());
    QTextStream out(stdout);
    out << "pixel ratio " << app.devicePixelRatio() << ", median of " << repetitions << " runs, ms\n";
    out << QString("%1 %2 %3 %4\n").arg("window", -34).arg("panels", 6).arg("scene", 10).arg("grab", 10);
    measure(out, "Menu", program.menu());
    for (int number = 1; number <= 10; ++number) {
        GameWindow& game = program.game(number);
        measure(out, QString("%1 %2").arg(number).arg(game.windowTitle()), game);
    }
    return 0;
}
