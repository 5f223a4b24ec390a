#pragma once

#include "shell/frame/picture_box.h"

#include <QColor>
#include <QHash>
#include <QLineF>
#include <QPixmap>
#include <QPolygonF>
#include <map>

// A picture box whose drawing persists: lines and closed outlines drawn on
// it stay, each over what was drawn before, until the drawing is cleared,
// and survive anything that covers the box. They lie between the box's own
// picture and an optional overlay (an outline that always shows on top).
// Places and pen widths are in twips, so the drawing stays sharp at any
// scale.
class LineSurface : public PictureBox {
    Q_OBJECT
public:
    LineSurface(const QString& name, QWidget* parent, Painter picture = {});

    // Painted over the drawing, once, like the box's own picture.
    void setOverlay(Painter overlay);

    void drawLine(const QLineF& lineTw, QColor colour, double widthTw = 15);
    // A closed outline through the corners.
    void drawOutline(const QPolygonF& cornersTw, QColor colour, double widthTw = 15);
    void clearDrawing();

    // The colour drawn last over this point, or an invalid colour where
    // nothing was drawn.
    QColor colourAt(QPointF pointTw) const;
    // How many strokes the drawing keeps: the same stroke drawn again
    // replaces the one below it, so flashing never makes it grow.
    int strokeCount() const { return int(m_strokes.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Stroke {
        QPolygonF points;
        bool closed = false;
        QColor colour;
        double width = 15;
    };
    void add(Stroke stroke);
    void render(QPainter& p, const Stroke& stroke) const;
    bool inkFits() const;

    std::map<quint64, Stroke> m_strokes; // by the order they were drawn in
    QHash<QByteArray, quint64> m_orderOf; // a stroke's shape to its place in that order
    quint64 m_next = 0;
    QPixmap m_ink; // every stroke, painted as it comes
    Painter m_overlay;
    PaintedCache m_overlayCache;
};
