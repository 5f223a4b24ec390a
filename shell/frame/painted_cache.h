#pragma once

#include <QPixmap>
#include <functional>

class QPainter;
class QWidget;

// A picture painted by code once, at a size and the screen's pixel ratio, and
// kept until either changes or it is thrown away. Every painted control of
// the program draws from one of these, so a repaint costs one blit.
class PaintedCache {
public:
    using Painter = std::function<void(QPainter&, QSizeF)>;

    // The picture for this size and ratio, painted on a transparent (or the
    // given) ground if it is missing or stale.
    const QPixmap& get(QSize size, qreal ratio, const Painter& painter, QColor ground = Qt::transparent);
    void clear() { m_pixmap = QPixmap(); }
    // Large pictures painted in two bands at once (see PaintingBands), the
    // lower from about `lowerFrom` of the height down (0: whole); for
    // painters that are safe to run twice at once. The first picture is
    // always painted whole, so that what a painter works out once on first
    // use is there before two threads read it.
    void setPaintedInBands(double lowerFrom) { m_lowerBandFrom = lowerFrom; }
    // A hidden window keeps no pictures: they are painted again when it
    // shows. Owners call this as they are hidden.
    void clearIfWindowHidden(const QWidget& owner);
    bool isEmpty() const { return m_pixmap.isNull(); }

    // Paints once into a fresh pixmap, antialiased, in device-independent pixels.
    // On a pool thread (see PaintingThread); with `lowerBandFrom` above 0,
    // in two bands at once where the picture is large enough.
    static QPixmap paint(
        QSize size, qreal ratio, const Painter& painter, QColor ground = Qt::transparent, double lowerBandFrom = 0);

private:
    QPixmap m_pixmap;
    double m_lowerBandFrom = 0;
    bool m_paintedOnce = false;
};
