#include "tools/benchmark/start_probe.h"

#include "games/catalog.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"
#include "shell/platform/platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
constexpr double SplashBudgetRatio = 1.3;
const QByteArray PaintedLine = "painted";

// Ends the process on the first paint of a window of that name.
class EndOnPaint : public QObject {
public:
    explicit EndOnPaint(const QString& windowName)
        : m_windowName(windowName)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window()->objectName() == m_windowName) {
            std::puts(PaintedLine.constData());
            std::fflush(stdout);
            // What the process does after its first paint is not measured.
            std::_Exit(0);
        }
        return false;
    }

private:
    QString m_windowName;
};

// Milliseconds from starting the child to its "painted" line; negative when it failed.
double timeChild(const QString& kind)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), { u"--probe"_s, kind });
    QByteArray said;
    while (!said.contains(PaintedLine) && child.waitForReadyRead(30000))
        said += child.readAllStandardOutput();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    child.waitForFinished(30000);
    return said.contains(PaintedLine) ? ms : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int runStartProbe(const QString& kind)
{
    auto watch = std::make_unique<EndOnPaint>(kind == u"bare"_s ? u"Bare"_s : u"StartUp"_s);
    qApp->installEventFilter(watch.get());
    if (kind == u"bare"_s) {
        QWidget bare;
        bare.setObjectName(u"Bare"_s);
        bare.resize(Twips::toPixels(7065), Twips::toPixels(5160));
        bare.show();
        return QApplication::exec();
    }
    DesktopPlatform platform;
    Program program(platform, QCoreApplication::applicationDirPath(), gameCatalogue());
    program.run();
    return QApplication::exec();
}

BenchmarkTable startProbeRows(int runs)
{
    const QString section = u"start-up of a fresh process, to the first paint (median of %1)"_s.arg(runs);
    std::vector<double> bare;
    std::vector<double> splash;
    // Every other process started here was seen to start slower, whatever
    // it ran: the two kinds take turns at going first, or one of them would
    // get all the slow starts.
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0) {
            bare.push_back(timeChild(u"bare"_s));
            splash.push_back(timeChild(u"splash"_s));
        } else {
            splash.push_back(timeChild(u"splash"_s));
            bare.push_back(timeChild(u"bare"_s));
        }
    }
    BenchmarkTable table;
    const double bareMs = median(bare);
    const double splashMs = median(splash);
    const auto worst
        = [](const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); };
    table.add({ section, u"a bare Qt window"_s, bareMs, worst(bare), u"ms"_s });
    table.add({ section, u"the splash"_s, splashMs, worst(splash), u"ms"_s });
    const bool failed = bareMs <= 0 || splashMs <= 0;
    table.add({ section, u"the splash against the bare window"_s, failed ? std::nan("") : splashMs / bareMs,
        std::nan(""), u"x"_s, SplashBudgetRatio });
    return table;
}
