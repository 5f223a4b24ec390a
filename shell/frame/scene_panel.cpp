/*
 * Keeps the scene's picture in a PaintedCache, filled with the palette's window colour, painted on
 * demand by picture() and copied per exposed rectangle by paintEvent, which covers every exposed
 * pixel.
 */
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
    m_cache.clear();
    update();
}

const QPixmap& ScenePanel::picture()
{
    // The size the cache offers is ignored; the painter gets the widget's size.
    const auto paint = [this](QPainter& p, QSizeF) {
        if (m_painter)
            m_painter(p, size());
    };
    return m_cache.get(size(), devicePixelRatioF(), paint, palette().color(QPalette::Window));
}

void ScenePanel::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.drawPixmap(event->rect(), picture(),
        QRectF(QPointF(event->rect().topLeft()) * devicePixelRatioF(),
            QSizeF(event->rect().size()) * devicePixelRatioF()));
}

void ScenePanel::hideEvent(QHideEvent* event)
{
    m_cache.clearIfWindowHidden(*this);
    QWidget::hideEvent(event);
}
