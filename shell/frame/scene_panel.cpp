#include "shell/frame/scene_panel.h"

#include <QPaintEvent>
#include <QPainter>

ScenePanel::ScenePanel(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScenePanel::setPainter(Painter painter)
{
    m_painter = std::move(painter);
    repaintScene();
}

void ScenePanel::repaintScene()
{
    m_cache = QPixmap();
    update();
}

const QPixmap& ScenePanel::picture()
{
    const qreal ratio = devicePixelRatioF();
    if (m_cache.isNull() || m_cache.devicePixelRatio() != ratio || m_cache.deviceIndependentSize() != QSizeF(size())) {
        m_cache = QPixmap(size() * ratio);
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(palette().color(QPalette::Window));
        if (m_painter) {
            QPainter p(&m_cache);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            m_painter(p, size());
        }
    }
    return m_cache;
}

void ScenePanel::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.drawPixmap(event->rect(), picture(),
        QRectF(QPointF(event->rect().topLeft()) * devicePixelRatioF(),
            QSizeF(event->rect().size()) * devicePixelRatioF()));
}
