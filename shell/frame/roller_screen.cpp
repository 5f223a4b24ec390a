/*
 * Paints the whole cloth once at its let-down length into a cache and shows two slices of it: the
 * roller at the top, and the cloth's lowest rows right below it. A shorter widget therefore shows
 * the hem rising under a fixed roller. setHeightTw only resizes; paintEvent reads the new height
 * and copies from the same cached cloth. Clicks pass through unless clicked has a listener.
 */
#include "shell/frame/roller_screen.h"

#include "shell/frame/twips.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

RollerScreen::RollerScreen(
    const QString& name, QWidget* parent, int downHeightTw, int rollerTw, PaintedCache::Painter painter)
    : QWidget(parent)
    , m_downHeightTw(downHeightTw)
    , m_rollerTw(rollerTw)
    , m_heightTw(downHeightTw)
    , m_painter(std::move(painter))
{
    setObjectName(name);
    setMouseTracking(true);
}

void RollerScreen::setHeightTw(int twips)
{
    // Both the stored height and the widget's real height must match to skip, so a size changed
    // elsewhere is still put back.
    if (twips == m_heightTw && Twips::placeOf(this).height() == twips)
        return;
    m_heightTw = twips;
    Twips::resize(this, Twips::placeOf(this).width(), twips);
}

void RollerScreen::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    const QSize full(width(), Twips::toPixels(this, m_downHeightTw));
    const QPixmap& cloth = m_cloth.get(full, ratio, m_painter);
    const int roller = qMin(height(), Twips::toPixels(this, m_rollerTw));
    QPainter p(this);
    p.setClipRect(event->rect());
    p.drawPixmap(QRectF(0, 0, width(), roller), cloth, QRectF(0, 0, cloth.width(), roller * ratio));
    // Below the roller, the lowest part of the cloth: its bar and hem.
    const int below = qMin(height(), full.height()) - roller;
    if (below > 0)
        p.drawPixmap(QRectF(0, roller, width(), below), cloth,
            QRectF(0, (full.height() - below) * ratio, cloth.width(), below * ratio));
}

void RollerScreen::mousePressEvent(QMouseEvent* event)
{
    // A screen nobody clicks lets the click through to the scene below.
    if (event->button() != Qt::LeftButton || !isSignalConnected(QMetaMethod::fromSignal(&RollerScreen::clicked))) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT clicked();
}

void RollerScreen::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT mouseMoved();
}

void RollerScreen::hideEvent(QHideEvent* event)
{
    m_cloth.clearIfWindowHidden(*this);
    QWidget::hideEvent(event);
}
