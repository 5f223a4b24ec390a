#include "tools/benchmark/scene_rows.h"

#include "shell/frame/animated_picture.h"
#include "shell/frame/game_window.h"
#include "shell/frame/kept_picture.h"
#include "shell/frame/picture_box.h"
#include "shell/frame/scene_panel.h"
#include "shell/frame/speech_bubble.h"
#include "shell/menu/menu_window.h"
#include "shell/menu/program.h"
#include "tools/benchmark/timing.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {
constexpr double SceneBudgetMs = 8;
constexpr double FullHdBudgetMs = 16;
constexpr double FrameBudgetMs = 2;
const QSize FullHd(1920, 1080);

QString ratioLabel()
{
    return u"%1x"_s.arg(qApp->devicePixelRatio());
}

// A whole repaint from the cached layers, and the layers themselves made
// anew (what a resize, a zoom or a change of the scene's state costs).
void addScene(
    BenchmarkTable& table, const QString& section, const QString& name, QWidget& window, int runs, double budget)
{
    const Timing repaint = timeRuns(runs, [&window] { window.grab(); });
    table.add({ section, name + u" repaint"_s, repaint.medianMs, repaint.worstMs, u"ms"_s, budget });
    const auto panels = window.findChildren<ScenePanel*>();
    // Parts kept between paints are thrown away too: a first paint or a
    // new zoom finds none of them.
    const Timing layers = timeRuns(runs, [&panels] {
        KeptPicture::forgetAll();
        for (ScenePanel* panel : panels) {
            panel->repaintScene();
            panel->picture();
        }
    });
    table.add({ section, name + u" layers"_s, layers.medianMs, layers.worstMs, u"ms"_s, budget });
}

void settle()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// The largest picture of the game that moves over its scene: the walker,
// the car, a robber, the die. Bubbles stand still and the scene-sized
// pictures are backgrounds.
QWidget* largestFigure(QWidget& window)
{
    QWidget* largest = nullptr;
    const int sceneArea = window.width() * window.height();
    auto consider = [&](QWidget* candidate) {
        const int area = candidate->width() * candidate->height();
        if (area == 0 || area > sceneArea / 6 || qobject_cast<SpeechBubble*>(candidate))
            return;
        if (!largest || area > largest->width() * largest->height())
            largest = candidate;
    };
    for (PictureBox* box : window.findChildren<PictureBox*>())
        if (box->hasPainter())
            consider(box);
    for (AnimatedPicture* picture : window.findChildren<AnimatedPicture*>())
        consider(picture);
    return largest;
}

// One step of the figure across the scene and the repaint of what it left
// and what it covers now, as a frame of its animation does.
void addFrame(BenchmarkTable& table, const QString& section, const QString& name, QWidget& window, int runs)
{
    QWidget* figure = largestFigure(window);
    if (!figure)
        return;
    const bool wasVisible = figure->isVisibleTo(&window);
    const QPoint home = figure->pos();
    figure->show();
    settle();
    const int step = qMax(2, figure->width() / 8);
    int direction = 1;
    const Timing frame = timeRuns(runs, [&] {
        const QRect before(figure->mapTo(&window, QPoint(0, 0)), figure->size());
        figure->move(figure->pos() + QPoint(direction * step, 0));
        direction = -direction;
        const QRect after(figure->mapTo(&window, QPoint(0, 0)), figure->size());
        window.repaint(QRegion(before) | QRegion(after));
    });
    table.add({ section, u"%1 (%2)"_s.arg(name, figure->objectName()), frame.medianMs, frame.worstMs, u"ms"_s,
        FrameBudgetMs });
    figure->move(home);
    figure->setVisible(wasVisible);
}

// The sections of the table, filled window by window.
struct SceneTables {
    BenchmarkTable scenes;
    BenchmarkTable frames;
    BenchmarkTable fullHd;
};

void measureWindow(SceneTables& tables, const QString& name, QWidget& window, int runs, bool fullHd, bool game)
{
    window.show();
    settle();
    const QString ratio = ratioLabel();
    addScene(tables.scenes, u"scenes at "_s + ratio, name, window, runs, SceneBudgetMs);
    if (game)
        addFrame(tables.frames, u"a frame of the largest moving figure at "_s + ratio, name, window, runs);
    if (fullHd) {
        const QSize designed = window.size();
        window.resize(FullHd);
        settle();
        addScene(tables.fullHd, u"scenes zoomed to full HD (1920x1080)"_s, name, window, runs, FullHdBudgetMs);
        window.resize(designed);
        settle();
    }
    window.hide();
    settle();
}
} // namespace

BenchmarkTable sceneRows(Program& program, int runs, bool fullHd)
{
    SceneTables tables;
    measureWindow(tables, u"Menu"_s, program.menu(), runs, fullHd, false);
    for (int number = 1; number <= 10; ++number) {
        GameWindow& game = program.game(number);
        const QString name = u"%1 %2"_s.arg(number).arg(game.windowTitle().section(u" - "_s, -1).trimmed());
        measureWindow(tables, name, game, runs, fullHd, true);
    }
    BenchmarkTable table;
    table.addAll(tables.scenes);
    table.addAll(tables.fullHd);
    table.addAll(tables.frames);
    return table;
}
