/*
 * Sizes a top-level window in twips: the outer size less the frame gives the inside, the window
 * opens at the program's start zoom centred on the screen area, and each resize works out a zoom
 * that fits the inside and centres the background panel again. Closing ends the program once,
 * calling beforeEnd first. Hiding queues a step that destroys the native window and, with glibc,
 * trims the heap, skipped if the window shows again first.
 */
#include "shell/frame/scene_window.h"

#include "shell/frame/scene_panel.h"
#include "shell/frame/twips.h"
#include "shell/menu/program.h"

#include <QCloseEvent>
#include <QKeyEvent>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
    return QSize(Twips::toTwips(this, width()) + FrameWidthTw, Twips::toTwips(this, height()) + FrameHeightTw);
}

void SceneWindow::setOuterSizeTw(QSize outerTw)
{
    m_insideTw = QSize(outerTw.width() - FrameWidthTw, outerTw.height() - FrameHeightTw);
    const QSize designed(Twips::toPixels(m_insideTw.width()), Twips::toPixels(m_insideTw.height()));
    const double zoom = m_program.startZoom();
    // The opening size is the inside at the start zoom; the fixed minimum stays at zoom 1.
    const QSize opening(Twips::toPixels(m_insideTw.width(), zoom), Twips::toPixels(m_insideTw.height(), zoom));
    if (m_sizable) {
        // Clears any limits a fixed window set before, so the window can grow and shrink freely.
        setMinimumSize(QSize(0, 0));
        setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    } else {
        // A fixed border still allows maximising, as the designs do.
        setMinimumSize(designed);
    }
    resize(opening);
    QRect centred(QPoint(0, 0), size());
    centred.moveCenter(m_program.screenArea().center());
    move(centred.topLeft());
    applyZoom();
}

void SceneWindow::showEvent(QShowEvent* event)
{
    // The game's controls are made after the window took its zoom.
    Twips::setZoom(this, Twips::zoomOf(this), true);
    QWidget::showEvent(event);
}

void SceneWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden window gives its screen memory back (its pictures went with
    // the hide); showing it makes it anew.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible())
                return;
            destroy();
#ifdef __GLIBC__
            // The freed pictures leave holes in the heap that the allocator
            // would keep for the process.
            malloc_trim(0);
#endif
        },
        Qt::QueuedConnection);
}

void SceneWindow::applyZoom()
{
    if (m_insideTw.isEmpty())
        return;
    const QSize designed(Twips::toPixels(m_insideTw.width()), Twips::toPixels(m_insideTw.height()));
    double zoom = 1.0;
    // The window at exactly the designed size keeps zoom 1.
    if (size() != designed) {
        // The smaller ratio wins so the scene fits both ways: a width ratio of 1.5 and a height
        // ratio of 1.25 give 1.25; the result never falls below 0.25.
        zoom = qMin(width() * double(Twips::PerPixel) / m_insideTw.width(),
            height() * double(Twips::PerPixel) / m_insideTw.height());
        zoom = qMax(zoom, 0.25);
    }
    Twips::setZoom(this, zoom);
    centreBackground();
}

void SceneWindow::takeWindowState(const QWidget& from)
{
    // Keeps every state bit but maximised, minimised and full screen, then copies full screen
    // ahead of maximised from `from`.
    const Qt::WindowStates others = windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
    if (from.isFullScreen())
        setWindowState(others | Qt::WindowFullScreen);
    else if (from.isMaximized())
        setWindowState(others | Qt::WindowMaximized);
    else
        setWindowState(others);
}

void SceneWindow::toggleFullScreen()
{
    // XOR flips only the full-screen bit, leaving maximised and the others as they were.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void SceneWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F11) {
        toggleFullScreen();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SceneWindow::centreBackground()
{
    const QSize outer = outerSizeTw();
    // Half the difference between outer size and background in twips, so a background wider than
    // the window starts at a negative position.
    Twips::move(
        Background, (outer.width() - m_backgroundTw.width()) / 2, (outer.height() - m_backgroundTw.height()) / 2);
}

void SceneWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyZoom();
}

void SceneWindow::closeEvent(QCloseEvent* event)
{
    // Checked so closing another window after the end does not end the program again.
    if (!m_program.isEnded()) {
        beforeEnd();
        m_program.end();
    }
    event->accept();
}
