#include "shell/frame/painted_cache.h"

#include <QPainter>
#include <QWidget>

const QPixmap& PaintedCache::get(QSize size, qreal ratio, const Painter& painter, QColor ground)
{
    if (m_pixmap.isNull() || m_pixmap.devicePixelRatio() != ratio || m_pixmap.deviceIndependentSize() != QSizeF(size))
        m_pixmap = paint(size, ratio, painter, ground);
    return m_pixmap;
}

void PaintedCache::clearIfWindowHidden(const QWidget& owner)
{
    // The window is marked hidden before its children hear of it; a control
    // hidden on its own keeps its picture for the next time it shows.
    if (!owner.window()->isVisible())
        clear();
}

QPixmap PaintedCache::paint(QSize size, qreal ratio, const Painter& painter, QColor ground)
{
    QPixmap pixmap((QSizeF(size) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(ground);
    if (painter && !size.isEmpty()) {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        painter(p, QSizeF(size));
    }
    return pixmap;
}
