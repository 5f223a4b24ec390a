#pragma once

#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

// The map's pen strokes made into shapes once, in twips. The painter would
// build the same outlines anew on every paint, curve by curve; filling a
// kept outline costs only the filling.
namespace TourOutlines {

// The outline a pen of `width` twips draws along `line`.
QPainterPath stroke(const QPainterPath& line, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join);

// A line's opaque, round-capped stroke as outlines of a few legs each: the
// round caps where the pieces meet make the round joins, and small shapes
// fill many times faster than one across the map.
QList<QPainterPath> roundStrokeInPieces(const QPainterPath& line, double width, int legsPerPiece);

// The dashes a pen of `width` twips and Qt::DashLine lays along `line`:
// the straight ones as rectangles, which fill far faster than shapes, and
// the bent ones as one shape.
struct Dashes {
    QList<QRectF> straight;
    QPainterPath bent;
};
Dashes dashes(const QPainterPath& line, double width);

// What a solid pen of `width` twips draws along a rounded rectangle: its
// straight sides as rectangles and its corners as one shape.
Dashes roundedRectRim(const QRectF& rect, double radius, double width);

// The path the painter strokes for a rounded rectangle, from the same
// starting point, so that dashes along it fall where the painter's would.
QPainterPath roundedRect(const QRectF& rect, double radius);

// The parts of a shape's shadow, `offset` from it, that lie beside the
// shape, each its own shape: under an opaque shape only those show, and a
// few thin pieces fill many times faster than a shadow as large as the
// shape. Worked out on polygons a twip from the curves; the pieces' edges
// along the shape's lie on its edge.
QList<QPainterPath> shadowBeside(const QPainterPath& shape, QPointF offset);

// The closed pieces of a path in four shapes, one for each quarter round
// `centre` that a piece begins in: the corners of a frame apart, which fill
// many times faster than one shape that spans the frame.
QList<QPainterPath> byQuadrant(const QPainterPath& path, QPointF centre);

// The polygon without the points that stray less than `tolerance` twips
// from a straight line through the points kept around them; the first and
// the last point stay.
QPolygonF simplified(const QPolygonF& polygon, double tolerance);

} // namespace TourOutlines
