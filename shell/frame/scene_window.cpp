#include "shell/frame/scene_window.h"

#include "shell/frame/scene_panel.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"

#include <QCloseEvent>

using namespace Qt::StringLiterals;

SceneWindow::SceneWindow(Program& program, const QString& name, const QString& caption, QColor colour, QSize outerTw,
    QSize backgroundTw, bool sizable)
    : QWidget(nullptr)
    , m_program(program)
    , m_colour(colour)
    , m_backgroundTw(backgroundTw)
    , m_sizable(sizable)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(program.windowIcon());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    setFont(comicFont(12));

    Background = new ScenePanel(u"Background"_s, this);
    Twips::resize(Background, backgroundTw.width(), backgroundTw.height());
    setOuterSizeTw(outerTw);
}

QSize SceneWindow::outerSizeTw() const
{
    return QSize(width() * Twips::PerPixel + FrameWidthTw, height() * Twips::PerPixel + FrameHeightTw);
}

void SceneWindow::setOuterSizeTw(QSize outerTw)
{
    const QSize inside(
        Twips::toPixels(outerTw.width() - FrameWidthTw), Twips::toPixels(outerTw.height() - FrameHeightTw));
    if (m_sizable) {
        setMinimumSize(QSize(0, 0));
        setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        resize(inside);
    } else {
        // A fixed border still allows maximising, as the designs do.
        setMinimumSize(inside);
        resize(inside);
    }
    QRect centred(QPoint(0, 0), size());
    centred.moveCenter(m_program.screenArea().center());
    move(centred.topLeft());
    centreBackground();
}

void SceneWindow::takeWindowState(const QWidget& from)
{
    if (from.isMaximized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

void SceneWindow::centreBackground()
{
    const QSize outer = outerSizeTw();
    Twips::move(
        Background, (outer.width() - m_backgroundTw.width()) / 2, (outer.height() - m_backgroundTw.height()) / 2);
}

void SceneWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centreBackground();
}

void SceneWindow::closeEvent(QCloseEvent* event)
{
    if (!m_program.isEnded()) {
        beforeEnd();
        m_program.end();
    }
    event->accept();
}
