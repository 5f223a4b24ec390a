/*
 * Base of the dialogs: a fixed-size, application-modal tool window whose size is given in twips
 * and whose background is filled with one colour. openOver stores a continuation, resizes the
 * window to the opener's zoom unless it is kept unzoomed, centres it and shows it. finish hides
 * the window and runs the stored continuation once, unless the program has ended.
 */
#include "shell/dialogs/modal_window.h"

#include "shell/frame/twips.h"
#include "shell/menu/program.h"

#include <QGuiApplication>

ModalWindow::ModalWindow(Program& program, const QString& name, int widthTw, int heightTw, QColor colour)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_program(program)
    , m_sizeTw(widthTw, heightTw)
{
    setObjectName(name);
    setWindowModality(Qt::ApplicationModal);
    // The starting size uses the default zoom; openOver replaces it for windows that zoom.
    setFixedSize(Twips::toPixels(widthTw), Twips::toPixels(heightTw));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    setFont(comicFont(12));
    setWindowIcon(program.windowIcon());
}

void ModalWindow::openOver(QWidget* opener, std::function<void()> then)
{
    m_then = std::move(then);
    if (m_zooms) {
        // A dialog is as large as the scene it opens over.
        const double zoom = opener ? Twips::zoomOf(opener) : m_program.startZoom();
        Twips::setZoom(this, zoom);
        setFixedSize(Twips::toPixels(m_sizeTw.width(), zoom), Twips::toPixels(m_sizeTw.height(), zoom));
    }
    placeOver(opener);
    show();
    // Offscreen, as in tests, there is nothing to raise above.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
}

void ModalWindow::placeOver(QWidget* opener)
{
    // A null or hidden opener gives no useful frame, so the window is centred on the screen area
    // instead.
    QRect area = opener && opener->isVisible() ? opener->frameGeometry() : m_program.screenArea();
    QRect mine(QPoint(0, 0), size());
    mine.moveCenter(area.center());
    move(mine.topLeft());
}

void ModalWindow::finish()
{
    hide();
    // Once the program has ended, the continuation is dropped and never run.
    if (m_program.isEnded())
        return;
    // Take the continuation first: it may well open this window again.
    auto then = std::move(m_then);
    // A moved-from std::function is valid but unspecified, so it is cleared explicitly. If it were
    // cleared after the call instead, that would wipe a continuation stored by a reopening.
    m_then = nullptr;
    if (then)
        then();
}
