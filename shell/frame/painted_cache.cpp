#include "shell/frame/painted_cache.h"

#include "shell/frame/painting_bands.h"

#include <QPainter>
#include <QWidget>

const QPixmap& PaintedCache::get(QSize size, qreal ratio, const Painter& painter, QColor ground)
{
    if (m_pixmap.isNull() || m_pixmap.devicePixelRatio() != ratio || m_pixmap.deviceIndependentSize() != QSizeF(size)) {
        m_pixmap = paint(size, ratio, painter, ground, m_paintedOnce ? m_lowerBandFrom : 0);
        m_paintedOnce = true;
    }
    return m_pixmap;
}

void PaintedCache::clearIfWindowHidden(const QWidget& owner)
{
    // The window is marked hidden before its children hear of it; a control
    // hidden on its own keeps its picture for the next time it shows.
    if (!owner.window()->isVisible())
        clear();
}

QPixmap PaintedCache::paint(QSize size, qreal ratio, const Painter& painter, QColor ground, double lowerBandFrom)
{
    // The image format a pixmap filled with this ground would have, so the
    // picture and its later copies to the screen are the same as ever.
    const QImage::Format format = ground.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    QImage image((QSizeF(size) * ratio).toSize(), format);
    image.setDevicePixelRatio(ratio);
    if (painter && !size.isEmpty()) {
        const auto paintOn = [&](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            painter(p, QSizeF(size));
        };
        PaintingBands::paint(image, ground, paintOn, lowerBandFrom);
    } else {
        image.fill(ground);
    }
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}
