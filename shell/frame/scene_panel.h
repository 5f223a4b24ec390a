#pragma once

#include "shell/frame/painted_cache.h"

#include <QPixmap>
#include <QWidget>
#include <functional>

// A picture box whose picture is painted by code once, kept in a pixmap at
// the screen's pixel ratio, and painted again only when asked to or when the
// scale changes. Controls may lie on it.
class ScenePanel : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, QSize)>;

    ScenePanel(const QString& name, QWidget* parent);
    void setPainter(Painter painter);
    // For a painter that is safe to run twice at once: its large pictures
    // are painted in two bands at once, the lower from about `lowerFrom` of
    // the height down (where the work splits about evenly).
    void setPaintedInBands(double lowerFrom = 0.5) { m_cache.setPaintedInBands(lowerFrom); }
    // Throws the cached picture away; the next paint makes it anew.
    void repaintScene();
    // The cached picture, painted if need be, for drawing on top of it.
    const QPixmap& picture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Painter m_painter;
    PaintedCache m_cache;
};
