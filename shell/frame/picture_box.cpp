/*
 * Paints its picture once through a PaintedCache, kept for the widget's size and pixel ratio, then
 * copies only the exposed part of that pixmap on each paint. The visible height and lift are
 * shared by setVisibleHeightTw and paintEvent: the mask limits drawing and mouse to the top rows,
 * while the lift picks which picture rows fill them. Clicks and double clicks are taken only while
 * the matching signal has a listener; otherwise they go to the base class.
 */
#include "shell/frame/picture_box.h"

#include "shell/frame/twips.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(const QString& name, QWidget* parent, Painter painter)
    : QWidget(parent)
    , m_painter(std::move(painter))
{
    setObjectName(name);
    setMouseTracking(true);
}

void PictureBox::setPainter(Painter painter)
{
    m_painter = std::move(painter);
    repaintPicture();
}

void PictureBox::repaintPicture()
{
    m_cache.clear();
    update();
}

void PictureBox::setVisibleHeightTw(int twips, int liftTw)
{
    if (m_visibleHeightTw == twips && m_liftTw == liftTw)
        return;
    m_visibleHeightTw = twips;
    m_liftTw = liftTw;
    // A negative height means all of it shows, so the mask is dropped.
    if (twips >= 0)
        setMask(QRegion(0, 0, width(), Twips::toPixels(this, twips)));
    else
        clearMask();
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    if (!m_painter)
        return;
    const qreal ratio = devicePixelRatioF();
    const QPixmap& picture = m_cache.get(size(), ratio, m_painter);
    QRect shown = event->rect();
    if (m_visibleHeightTw >= 0)
        shown &= QRect(0, 0, width(), Twips::toPixels(this, m_visibleHeightTw));
    if (shown.isEmpty())
        return;
    const int lift = Twips::toPixels(this, m_liftTw);
    // The picture is read `lift` pixels further down, cut to the widget, and drawn back at the
    // shown rows: lift 10 and shown rows 0–49 read rows 10–59 and draw them at rows 0–49, with the
    // source scaled by the ratio into device pixels.
    const QRect source = shown.translated(0, lift) & rect();
    QPainter p(this);
    p.drawPixmap(
        source.translated(0, -lift), picture, QRectF(QPointF(source.topLeft()) * ratio, QSizeF(source.size()) * ratio));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    // A picture nobody listens to lets the click through to the scene below.
    if (event->button() != Qt::LeftButton || !isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked))) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&PictureBox::doubleClicked))) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    Q_EMIT doubleClicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT mouseMoved();
}

void PictureBox::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    Q_EMIT mouseEntered();
}

void PictureBox::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    Q_EMIT mouseLeft();
}

void PictureBox::hideEvent(QHideEvent* event)
{
    m_cache.clearIfWindowHidden(*this);
    QWidget::hideEvent(event);
}
