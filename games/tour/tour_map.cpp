/*
 * Lays geographic outlines under the game board by turning longitude and latitude into board twips
 * in two stages. The first stage is a straight fit for each axis, computed once from the twelve
 * town anchors. The second is a correction blended from the errors of all 21 anchors, weighted by
 * how near each one lies on the straight-fitted board. Every public shape is built in degrees and
 * passed through toBoard, so all of them bend alike, and the sea outlines reuse runs of Germany's
 * outline that they find by exact vertex values.
 */
#include "games/tour/tour_map.h"

#include <QtMath>
#include <array>

namespace TourMap {

namespace {
// Places whose spot on the board is fixed: the route's towns, where the
// board has them, and a few points of the border that keep the whole
// country on the map (the atlas would put Flensburg above its top edge).
struct Anchor {
    QPointF lonLat;
    QPointF board;
};
// The first twelve entries must be the route's towns, because fitTowns reads only those while
// displacement uses all 21; moving a border point bends the land near it without changing the
// straight fit.
const std::array<Anchor, 21> Anchors { {
    { { 10.00, 53.55 }, { 3322, 1402 } }, // Hamburg
    { { 8.80, 53.08 }, { 2602, 1882 } }, // Bremen
    { { 9.73, 52.37 }, { 3202, 2482 } }, // Hannover
    { { 7.47, 51.51 }, { 1882, 3322 } }, // Dortmund
    { { 6.78, 51.23 }, { 1522, 3682 } }, // Düsseldorf
    { { 6.96, 50.94 }, { 1522, 4162 } }, // Köln
    { { 8.68, 50.11 }, { 2242, 5302 } }, // Frankfurt
    { { 9.18, 48.78 }, { 2362, 6802 } }, // Stuttgart
    { { 11.58, 48.14 }, { 4642, 7522 } }, // München
    { { 11.08, 49.45 }, { 4402, 6322 } }, // Nürnberg
    { { 12.37, 51.34 }, { 5122, 4282 } }, // Leipzig
    { { 13.40, 52.52 }, { 5962, 2602 } }, // Berlin
    { { 8.66, 54.91 }, { 2480, 260 } }, // the Danish border at the North Sea
    { { 9.62, 54.84 }, { 3150, 330 } }, // and at the Baltic
    { { 13.40, 54.66 }, { 5700, 760 } }, // Rügen
    { { 14.22, 53.93 }, { 6350, 1380 } }, // Usedom
    { { 15.03, 51.10 }, { 7000, 4120 } }, // Görlitz
    { { 13.84, 48.77 }, { 6300, 7020 } }, // the Bavarian Forest
    { { 10.25, 47.27 }, { 3620, 8440 } }, // Oberstdorf
    { { 7.60, 47.58 }, { 1500, 8180 } }, // Basel
    { { 6.00, 50.75 }, { 760, 4500 } }, // Aachen
} };

// A straight fit through the towns, then each anchor pulls the land near
// it to where the board has it.
struct Fit {
    // For each axis, board = a × degrees + b: ax and bx take longitude to board x, ay and by take
    // latitude to board y. Nothing mixes the two axes, so the straight fit neither rotates nor
    // shears.
    double ax, bx, ay, by;
};

// Fits an ordinary least-squares line for each axis on its own: the slope is the covariance of
// degrees and board position over the variance of the degrees, and the line passes through the
// towns' mean point. Latitude rises northward while board y grows downward (Hamburg's 1402 lies
// above München's 7522), so ay comes out negative.
Fit fitTowns()
{
    // Dividing each term by Towns as it is added yields the means directly.
    double mx = 0, my = 0, mu = 0, mv = 0;
    constexpr int Towns = 12;
    for (int i = 0; i < Towns; ++i) {
        mx += Anchors[size_t(i)].lonLat.x() / Towns;
        my += Anchors[size_t(i)].lonLat.y() / Towns;
        mu += Anchors[size_t(i)].board.x() / Towns;
        mv += Anchors[size_t(i)].board.y() / Towns;
    }
    double sxx = 0, sxu = 0, syy = 0, syv = 0;
    for (int i = 0; i < Towns; ++i) {
        const Anchor& a = Anchors[size_t(i)];
        sxx += (a.lonLat.x() - mx) * (a.lonLat.x() - mx);
        sxu += (a.lonLat.x() - mx) * (a.board.x() - mu);
        syy += (a.lonLat.y() - my) * (a.lonLat.y() - my);
        syv += (a.lonLat.y() - my) * (a.board.y() - mv);
    }
    const double ax = sxu / sxx, ay = syv / syy;
    // Each intercept puts the line through the mean: b = mean board position − slope × mean
    // degrees.
    return { ax, mu - ax * mx, ay, mv - ay * my };
}

const Fit& fit()
{
    // Computed on first use and then kept; a function-local static is initialised only once, even
    // if several threads make the first call together.
    static const Fit f = fitTowns();
    return f;
}

// Applies the straight fit alone, with no anchor pull; displacement also uses it so that distances
// are measured in twips rather than degrees.
QPointF straight(QPointF lonLat)
{
    const Fit& f = fit();
    return { f.ax * lonLat.x() + f.bx, f.ay * lonLat.y() + f.by };
}

QList<QPointF> lonLats(std::initializer_list<std::pair<double, double>> points)
{
    QList<QPointF> list;
    for (const auto& [lon, lat] : points)
        list.append({ lon, lat });
    return list;
}

// Germany, clockwise from the Danish border at the North Sea.
const QList<QPointF>& germanyOutline()
{
    // Built once and returned by reference. northSea and baltic look up the vertices (7.20,
    // 53.25), (9.62, 54.84) and (14.22, 53.93) by exact value, so changing any of them moves where
    // the seas join the coast.
    static const QList<QPointF> outline = lonLats({
        { 8.66, 54.91 },
        { 9.00, 54.87 },
        { 9.42, 54.83 },
        { 9.62, 54.84 },
        { 9.95, 54.78 },
        { 10.03, 54.66 },
        { 9.86, 54.47 },
        { 10.15, 54.40 },
        { 10.25, 54.43 },
        { 10.60, 54.37 },
        { 10.90, 54.37 },
        { 11.10, 54.22 },
        { 10.85, 54.06 },
        { 10.87, 53.95 },
        { 11.05, 53.98 },
        { 11.30, 54.00 },
        { 11.45, 53.90 },
        { 11.55, 54.02 },
        { 11.90, 54.15 },
        { 12.10, 54.18 },
        { 12.45, 54.38 },
        { 12.55, 54.47 },
        { 12.95, 54.44 },
        { 13.10, 54.30 },
        { 13.35, 54.18 },
        { 13.70, 54.12 },
        { 13.85, 54.08 },
        { 14.22, 53.93 },
        { 14.27, 53.72 },
        { 14.41, 53.33 },
        { 14.38, 53.10 },
        { 14.13, 52.85 },
        { 14.60, 52.57 },
        { 14.55, 52.40 },
        { 14.70, 52.10 },
        { 14.75, 51.90 },
        { 14.60, 51.55 },
        { 15.00, 51.25 },
        { 15.03, 51.00 },
        { 14.82, 50.87 },
        { 14.60, 50.92 },
        { 14.30, 51.05 },
        { 14.22, 50.87 },
        { 13.90, 50.78 },
        { 13.50, 50.62 },
        { 13.20, 50.50 },
        { 12.95, 50.40 },
        { 12.50, 50.35 },
        { 12.20, 50.32 },
        { 12.10, 50.25 },
        { 12.25, 50.12 },
        { 12.50, 49.98 },
        { 12.45, 49.75 },
        { 12.60, 49.55 },
        { 12.90, 49.35 },
        { 13.20, 49.12 },
        { 13.40, 49.00 },
        { 13.65, 48.88 },
        { 13.84, 48.77 },
        { 13.72, 48.55 },
        { 13.45, 48.56 },
        { 13.43, 48.40 },
        { 13.00, 48.25 },
        { 12.85, 48.15 },
        { 12.75, 47.98 },
        { 13.00, 47.85 },
        { 13.02, 47.60 },
        { 12.95, 47.48 },
        { 12.65, 47.68 },
        { 12.20, 47.62 },
        { 11.60, 47.58 },
        { 11.25, 47.42 },
        { 11.00, 47.40 },
        { 10.75, 47.52 },
        { 10.45, 47.55 },
        { 10.25, 47.27 },
        { 10.10, 47.38 },
        { 9.95, 47.53 },
        { 9.70, 47.55 },
        { 9.50, 47.62 },
        { 9.20, 47.66 },
        { 9.05, 47.72 },
        { 8.85, 47.72 },
        { 8.65, 47.80 },
        { 8.40, 47.68 },
        { 8.20, 47.62 },
        { 7.90, 47.56 },
        { 7.60, 47.58 },
        { 7.55, 47.80 },
        { 7.55, 48.10 },
        { 7.68, 48.35 },
        { 7.80, 48.60 },
        { 8.00, 48.78 },
        { 8.23, 48.97 },
        { 7.95, 49.05 },
        { 7.60, 49.08 },
        { 7.30, 49.12 },
        { 7.05, 49.12 },
        { 6.85, 49.18 },
        { 6.60, 49.35 },
        { 6.40, 49.47 },
        { 6.50, 49.72 },
        { 6.35, 49.85 },
        { 6.12, 50.12 },
        { 6.40, 50.32 },
        { 6.20, 50.52 },
        { 6.00, 50.75 },
        { 6.05, 50.95 },
        { 5.90, 51.05 },
        { 6.17, 51.18 },
        { 6.07, 51.35 },
        { 6.20, 51.50 },
        { 5.95, 51.75 },
        { 6.00, 51.85 },
        { 6.40, 51.85 },
        { 6.80, 51.95 },
        { 6.75, 52.10 },
        { 7.05, 52.23 },
        { 6.70, 52.50 },
        { 7.05, 52.65 },
        { 7.07, 52.85 },
        { 7.20, 53.05 },
        { 7.20, 53.25 },
        { 7.20, 53.37 },
        { 7.05, 53.50 },
        { 7.20, 53.62 },
        { 7.80, 53.70 },
        { 8.05, 53.68 },
        { 8.10, 53.55 },
        { 8.15, 53.45 },
        { 8.30, 53.40 },
        { 8.40, 53.55 },
        { 8.55, 53.55 },
        { 8.50, 53.68 },
        { 8.65, 53.85 },
        { 8.75, 53.88 },
        { 9.00, 53.85 },
        { 8.85, 54.00 },
        { 8.85, 54.15 },
        { 8.60, 54.30 },
        { 8.60, 54.50 },
        { 8.85, 54.60 },
        { 8.65, 54.80 },
    });
    return outline;
}

// Blends the anchors' residuals by inverse distance; each residual is the gap between an anchor's
// board spot and the place where the straight fit puts it.
QPointF displacement(QPointF lonLat)
{
    // Each anchor's own error, weighed by how near the place is to it; the
    // constant keeps the land between anchors from bending sharply.
    const QPointF here = straight(lonLat);
    double weights = 0;
    QPointF sum(0, 0);
    for (const Anchor& a : Anchors) {
        const QPointF at = straight(a.lonLat);
        const double d2 = QPointF::dotProduct(here - at, here - at);
        // The 400-twip softening keeps w finite at an anchor itself. Worked example: an anchor at
        // distance 0 gives w = 1/160000 and one 400 twips away gives 1/320000, so after squaring
        // the nearer one counts four times as much.
        const double w = 1.0 / (d2 + 400.0 * 400.0);
        // Squaring makes the weight fall off roughly with the fourth power of distance. An
        // anchor's own weight is finite, so a place on an anchor gets a blend in which its own
        // residual weighs most but its neighbours still take part.
        weights += w * w;
        sum += (a.board - at) * w * w;
    }
    return sum / weights;
}
} // namespace

// Adds the anchor correction to the straight fit; both stages read fit(), so the first call
// anywhere sets off the towns' fit.
QPointF toBoard(QPointF lonLat)
{
    return straight(lonLat) + displacement(lonLat);
}

QPolygonF toBoard(const QList<QPointF>& lonLat)
{
    QPolygonF board;
    for (const QPointF& point : lonLat)
        board.append(toBoard(point));
    return board;
}

QPolygonF germany()
{
    return toBoard(germanyOutline());
}

// Builds a ring from the Dutch coast into the Dollart vertex, then Germany's outline from the next
// vertex to its end along the North Sea coast, then the border point and Denmark's west coast,
// closing across open water.
QPolygonF northSea()
{
    // The Dutch coast, Germany's North Sea coast, Denmark's west coast.
    QList<QPointF> sea = lonLats({ { 2.0, 52.7 }, { 4.7, 52.95 }, { 4.9, 53.3 }, { 5.5, 53.45 }, { 6.2, 53.45 },
        { 6.9, 53.35 }, { 7.2, 53.25 } });
    const QList<QPointF>& outline = germanyOutline();
    // Needs an exact match on the vertex where the Dutch part ends; if it were absent, indexOf
    // would return -1 and the loop below would copy the whole outline from its first vertex.
    const qsizetype dollart = outline.indexOf(QPointF(7.20, 53.25));
    for (qsizetype i = dollart + 1; i < outline.size(); ++i)
        sea.append(outline[i]);
    // Starts with germanyOutline's first vertex, which the loop above never reaches because it
    // stops at the outline's last entry.
    sea += lonLats({ { 8.66, 54.91 }, { 8.1, 55.5 }, { 8.2, 56.6 }, { 8.6, 57.2 }, { 2.0, 58.0 } });
    return toBoard(sea);
}

QPolygonF baltic()
{
    // Germany's Baltic coast, the Polish coast, the open sea, Denmark's
    // east coast back to the border.
    QList<QPointF> sea;
    const QList<QPointF>& outline = germanyOutline();
    // Exact lookups of the Baltic end of the Danish border and of the Usedom vertex; the loop
    // copies both ends inclusively, in the outline's clockwise order along the coast.
    const qsizetype border = outline.indexOf(QPointF(9.62, 54.84));
    const qsizetype usedom = outline.indexOf(QPointF(14.22, 53.93));
    for (qsizetype i = border; i <= usedom; ++i)
        sea.append(outline[i]);
    // Runs from Usedom east along the Polish coast, north into open sea, then south down Denmark's
    // east coast; the ring closes back to the border vertex it started from.
    sea += lonLats({ { 14.6, 53.98 }, { 15.5, 54.15 }, { 16.5, 54.5 }, { 18.5, 54.8 }, { 19.0, 58.0 }, { 11.0, 58.0 },
        { 10.6, 57.75 }, { 10.3, 56.9 }, { 10.9, 56.4 }, { 10.2, 56.0 }, { 9.8, 55.6 }, { 9.6, 55.3 }, { 9.9, 55.0 } });
    return toBoard(sea);
}

// Six small rings, each converted on its own; none of their points is an anchor, so they take on
// the bending of the land around them.
QList<QPolygonF> islands()
{
    return {
        toBoard(lonLats({ { 13.10, 54.30 }, { 13.25, 54.24 }, { 13.45, 54.22 }, { 13.70, 54.30 }, { 13.65, 54.48 },
            { 13.45, 54.58 }, { 13.40, 54.68 }, { 13.25, 54.62 }, { 13.15, 54.45 } })),
        toBoard(lonLats({ { 11.00, 54.43 }, { 11.20, 54.40 }, { 11.30, 54.45 }, { 11.20, 54.53 }, { 11.05, 54.52 } })),
        toBoard(lonLats({ { 7.00, 53.70 }, { 7.40, 53.73 }, { 7.42, 53.76 }, { 7.00, 53.74 } })),
        toBoard(lonLats({ { 7.55, 53.76 }, { 7.95, 53.78 }, { 7.95, 53.80 }, { 7.55, 53.79 } })),
        toBoard(lonLats({ { 8.30, 54.75 }, { 8.38, 54.76 }, { 8.42, 55.02 }, { 8.36, 55.03 }, { 8.33, 54.90 } })),
        toBoard(lonLats({ { 8.40, 54.60 }, { 8.60, 54.62 }, { 8.58, 54.70 }, { 8.40, 54.70 } })),
    };
}

QList<QPolygonF> danishIslands()
{
    return {
        toBoard(lonLats({ { 11.00, 54.80 }, { 11.30, 54.65 }, { 11.65, 54.64 }, { 11.88, 54.68 }, { 11.85, 54.85 },
            { 11.40, 54.90 }, { 11.05, 54.95 } })),
        toBoard(lonLats({ { 11.90, 54.57 }, { 12.05, 54.62 }, { 12.15, 54.85 }, { 11.95, 54.95 }, { 11.88, 54.75 } })),
        toBoard(lonLats({ { 10.55, 54.85 }, { 10.95, 54.82 }, { 10.90, 54.95 }, { 10.60, 55.00 } })),
    };
}

QPolygonF lakeConstance()
{
    return toBoard(lonLats({ { 8.95, 47.72 }, { 9.20, 47.68 }, { 9.50, 47.58 }, { 9.72, 47.52 }, { 9.65, 47.47 },
        { 9.40, 47.52 }, { 9.15, 47.60 }, { 8.98, 47.66 } }));
}

// Each river runs from source to mouth with its width in twips at the mouth. Shared vertices tie
// features together: the Main ends on the Rhine vertex (8.27, 50.00), and the Rhine and the Weser
// pass exactly through the Köln and Bremen anchors, so these points meet exactly on the board.
QList<River> rivers()
{
    return {
        { toBoard(lonLats({ { 8.90, 47.68 }, { 8.60, 47.68 }, { 8.20, 47.60 }, { 7.60, 47.57 }, { 7.55, 47.90 },
              { 7.60, 48.30 }, { 7.80, 48.60 }, { 8.10, 48.90 }, { 8.40, 49.20 }, { 8.45, 49.50 }, { 8.40, 49.85 },
              { 8.27, 50.00 }, { 7.90, 50.00 }, { 7.70, 50.20 }, { 7.60, 50.36 }, { 7.30, 50.55 }, { 7.10, 50.73 },
              { 6.96, 50.94 }, { 6.80, 51.20 }, { 6.75, 51.43 }, { 6.60, 51.65 }, { 6.20, 51.85 }, { 5.90, 51.87 },
              { 5.00, 51.85 } })),
            60 },
        { toBoard(lonLats({ { 14.40, 50.75 }, { 14.25, 50.88 }, { 14.00, 50.97 }, { 13.74, 51.06 }, { 13.47, 51.17 },
              { 13.10, 51.45 }, { 13.00, 51.56 }, { 12.65, 51.87 }, { 12.25, 51.88 }, { 11.95, 52.00 },
              { 11.63, 52.13 }, { 11.90, 52.45 }, { 11.98, 52.60 }, { 11.75, 53.00 }, { 11.30, 53.15 },
              { 10.95, 53.30 }, { 10.57, 53.37 }, { 10.20, 53.45 }, { 9.99, 53.54 }, { 9.70, 53.57 }, { 9.45, 53.65 },
              { 9.20, 53.82 }, { 8.90, 53.87 } })),
            70 },
        { toBoard(lonLats({ { 8.50, 47.95 }, { 9.00, 48.05 }, { 9.40, 48.20 }, { 9.99, 48.40 }, { 10.50, 48.60 },
              { 10.90, 48.72 }, { 11.42, 48.76 }, { 11.85, 48.90 }, { 12.10, 49.02 }, { 12.50, 48.85 },
              { 12.95, 48.70 }, { 13.45, 48.57 }, { 14.00, 48.40 } })),
            50 },
        { toBoard(lonLats({ { 11.60, 50.10 }, { 11.00, 50.00 }, { 10.60, 50.05 }, { 10.20, 50.05 }, { 9.93, 49.80 },
              { 9.60, 49.95 }, { 9.20, 50.05 }, { 8.90, 50.10 }, { 8.68, 50.10 }, { 8.27, 50.00 } })),
            35 },
        { toBoard(lonLats({ { 9.65, 51.40 }, { 9.40, 51.70 }, { 9.25, 52.05 }, { 8.95, 52.30 }, { 9.10, 52.75 },
              { 8.80, 53.08 }, { 8.50, 53.40 }, { 8.55, 53.55 } })),
            40 },
    };
}

} // namespace TourMap
