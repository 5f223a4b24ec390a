#pragma once

#include "shell/frame/painted_cache.h"

#include <QWidget>

// A picture control of a scene: painted by code once into a cached pixmap and
// drawn from it afterwards. Without a painter it is an invisible hot spot.
// It reports the mouse (clicks, double clicks, entering, moving, leaving),
// which the games' labels and hot spots need.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    using Painter = PaintedCache::Painter;

    PictureBox(const QString& name, QWidget* parent, Painter painter = {});
    void setPainter(Painter painter);
    bool hasPainter() const { return bool(m_painter); }
    // Throws the cached picture away; the next paint makes it anew.
    void repaintPicture();
    // Shows only the part above this many twips from the top, the picture
    // lifted by `liftTw` (something standing inside a box whose front hides
    // its lower part); -1 shows it all. The hidden part takes no mouse.
    void setVisibleHeightTw(int twips, int liftTw = 0);

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    void mouseEntered();
    void mouseMoved();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Painter m_painter;
    PaintedCache m_cache;
    int m_visibleHeightTw = -1;
    int m_liftTw = 0;
};
