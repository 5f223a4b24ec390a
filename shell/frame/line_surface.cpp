/*
 * Keeps a drawing of lines and closed outlines, given in twips, over a picture box. Each stroke
 * goes into a map keyed by when it was drawn, and a hash from its shape to that key lets a repeat
 * replace the older entry. A new stroke is painted at once onto a widget-sized pixmap. When that
 * pixmap is missing or its size or pixel ratio no longer matches, the next paint event rebuilds it
 * by replaying every stroke in order.
 */
#include "shell/frame/line_surface.h"

#include "shell/frame/twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {
// The key is the raw bytes of doubles: the closed flag, the width, then each point's x and y, so a
// two-point line gives six doubles, or 48 bytes. Colour is left out, so the same shape in another
// colour still matches.
QByteArray shapeKey(const QPolygonF& points, bool closed, double width)
{
    QByteArray key;
    key.reserve(int(points.size() * 2 + 2) * int(sizeof(double)));
    const auto put = [&key](double value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    put(closed ? 1 : 0);
    put(width);
    for (const QPointF& point : points) {
        put(point.x());
        put(point.y());
    }
    return key;
}

// Projects the point onto the segment and clamps t to 0..1 so the nearest point stays between a
// and b. For a (0,0), b (10,0) and point (5,5), t is 0.5 and the distance is 5; a zero-length
// segment measures to a.
double distanceToSegment(QPointF point, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? qBound(0.0, QPointF::dotProduct(point - a, ab) / length2, 1.0) : 0.0;
    const QPointF nearest = a + t * ab;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}
} // namespace

LineSurface::LineSurface(const QString& name, QWidget* parent, Painter picture)
    : PictureBox(name, parent, std::move(picture))
{
}

void LineSurface::setOverlay(Painter overlay)
{
    m_overlay = std::move(overlay);
    // Emptied so the next paint event paints the new overlay rather than the old picture.
    m_overlayCache.clear();
    update();
}

void LineSurface::drawLine(const QLineF& lineTw, QColor colour, double widthTw)
{
    add({ QPolygonF { lineTw.p1(), lineTw.p2() }, false, colour, widthTw });
}

void LineSurface::drawOutline(const QPolygonF& cornersTw, QColor colour, double widthTw)
{
    add({ cornersTw, true, colour, widthTw });
}

void LineSurface::clearDrawing()
{
    m_strokes.clear();
    m_orderOf.clear();
    // A null pixmap fails inkFits, so the next paint rebuilds an empty one.
    m_ink = QPixmap();
    update();
}

void LineSurface::add(Stroke stroke)
{
    // Drawn again in the same place, a stroke covers the old one entirely,
    // so the old one can go.
    const QByteArray key = shapeKey(stroke.points, stroke.closed, stroke.width);
    const auto old = m_orderOf.constFind(key);
    if (old != m_orderOf.constEnd())
        m_strokes.erase(old.value());
    // m_next only grows, so the replacing stroke sorts after every older one and is rendered on
    // top.
    m_orderOf.insert(key, m_next);
    const Stroke& kept = m_strokes.emplace(m_next++, std::move(stroke)).first->second;
    // Only the new stroke is painted here; a stale or missing pixmap is left to paintEvent, which
    // replays them all.
    if (inkFits()) {
        QPainter p(&m_ink);
        render(p, kept);
    }
    update();
}

bool LineSurface::inkFits() const
{
    return !m_ink.isNull() && m_ink.devicePixelRatio() == devicePixelRatioF()
        && m_ink.size() == size() * devicePixelRatioF();
}

void LineSurface::render(QPainter& p, const Stroke& stroke) const
{
    p.save();
    // Strokes hold twips, and this scale turns them into the pixels the painter works in.
    p.scale(1.0 / Twips::PerPixel, 1.0 / Twips::PerPixel);
    // Rows along the axes meet their neighbours edge to edge; slanted lines
    // are smoothed.
    bool straight = !stroke.closed && stroke.points.size() == 2
        && (stroke.points[0].x() == stroke.points[1].x() || stroke.points[0].y() == stroke.points[1].y());
    p.setRenderHint(QPainter::Antialiasing, !straight);
    p.setPen(QPen(stroke.colour, stroke.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    if (stroke.closed)
        p.drawPolygon(stroke.points);
    else
        p.drawPolyline(stroke.points);
    p.restore();
}

QColor LineSurface::colourAt(QPointF pointTw) const
{
    // Newest first, so where strokes overlap the one drawn last answers; a width of 15 hits within
    // 7.5 twips of the centre line.
    for (auto it = m_strokes.rbegin(); it != m_strokes.rend(); ++it) {
        const Stroke& stroke = it->second;
        const int n = int(stroke.points.size());
        // A closed stroke adds the segment from its last corner back to its first, through the
        // modulo below.
        const int segments = stroke.closed ? n : n - 1;
        for (int i = 0; i < segments; ++i)
            if (distanceToSegment(pointTw, stroke.points[i], stroke.points[(i + 1) % n]) <= stroke.width / 2)
                return stroke.colour;
    }
    return QColor();
}

void LineSurface::paintEvent(QPaintEvent* event)
{
    // The box's own picture goes down first, then the strokes, then the overlay on top.
    PictureBox::paintEvent(event);
    const qreal ratio = devicePixelRatioF();
    if (!inkFits()) {
        m_ink = QPixmap(size() * ratio);
        m_ink.setDevicePixelRatio(ratio);
        m_ink.fill(Qt::transparent);
        QPainter ink(&m_ink);
        for (const auto& [order, stroke] : m_strokes)
            render(ink, stroke);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_ink);
    if (m_overlay)
        p.drawPixmap(0, 0, m_overlayCache.get(size(), ratio, m_overlay));
}

void LineSurface::hideEvent(QHideEvent* event)
{
    m_overlayCache.clearIfWindowHidden(*this);
    PictureBox::hideEvent(event);
}
