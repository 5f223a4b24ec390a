#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>

// The geography under the board: Germany's outline, its neighbours' coasts,
// the islands, lakes and rivers, in degrees of longitude and latitude, and
// the bending that lays them under the board's stylised towns (the route's
// towns are where the game puts them, not quite where the atlas does).
namespace TourMap {

// A place in degrees (longitude, latitude) on the board, in twips.
QPointF toBoard(QPointF lonLat);
QPolygonF toBoard(const QList<QPointF>& lonLat);

// Each as a closed outline on the board.
QPolygonF germany();
QPolygonF northSea();
QPolygonF baltic();
QList<QPolygonF> islands(); // German islands: Rügen, Fehmarn, the Frisians
QList<QPolygonF> danishIslands();
QPolygonF lakeConstance();

// Each as a line on the board, from the source to the sea.
struct River {
    QPolygonF course;
    double width; // twips at the mouth
};
QList<River> rivers(); // the Rhine, the Elbe, the Danube, the Main, the Weser

} // namespace TourMap
