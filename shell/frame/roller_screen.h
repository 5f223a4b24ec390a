#pragma once

#include "shell/frame/painted_cache.h"

#include <QWidget>

// A roller screen or blind of a scene: its roller stays at the top and the
// cloth below it is lifted and let down by changing the height. The cloth is
// painted once at its full length and its lower part shown, so the pattern
// and the bottom bar move together and a step of the animation only blits.
// Controls may lie on it; the game hides them before it lifts the screen.
class RollerScreen : public QWidget {
    Q_OBJECT
public:
    // `painter` paints the whole cloth, `downHeightTw` long; the top
    // `rollerTw` twips are the roller, which never moves.
    RollerScreen(const QString& name, QWidget* parent, int downHeightTw, int rollerTw, PaintedCache::Painter painter);

    int heightTw() const { return m_heightTw; }
    void setHeightTw(int twips);

Q_SIGNALS:
    void clicked();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_downHeightTw;
    int m_rollerTw;
    int m_heightTw;
    PaintedCache::Painter m_painter;
    PaintedCache m_cloth;
};
