#pragma once

#include "games/town/town_rules.h"

#include <QPointF>

// The walker on the map: where he stands in twips, which picture shows, and
// how a walk along one street advances tick by tick.
namespace Town {

// The walker's place (his anchor's left and top) on junction n.
QPointF junctionPlace(int junction);
// The junction that a place reads back as; walks may leave it a twip off.
int junctionAt(QPointF place);

constexpr double NorthSouthStep = 119; // twips a tick of TimerMoveMan1
constexpr double NorthSouthArrive = 1560; // from here the next tick is the last
constexpr double EastWestStep = 142.5; // twips a step east or west
constexpr double EastWestArrive = 2240;

class Walker {
public:
    // Stands on the junction, facing that way.
    void place(int junction, Direction facing);
    // Turns the standing walker round.
    void turnRound();
    // Shows the standing picture of his facing (north 3, east 8, south 0, west 6).
    void stand();
    void show(int picture) { m_picture = picture; }

    // Begins a walk of one street; the walker now faces `way`.
    void beginWalk(Direction way);
    bool walksNorthSouth() const { return m_facing == North || m_facing == South; }
    // A tick of a north or south walk; true when the walk has arrived.
    bool northSouthTick();
    // A step east or west: he moves and shows the walking picture.
    void eastWestStep();
    // The standing phase after a step; true when the walk has arrived.
    bool eastWestStand();

    QPointF anchor() const { return m_anchor; }
    int picture() const { return m_picture; }
    Direction facing() const { return m_facing; }
    int junction() const { return junctionAt(m_anchor); }

private:
    double walked() const;

    QPointF m_anchor;
    QPointF m_start;
    Direction m_facing = South;
    int m_picture = Picture::Front;
    int m_phase = 0;
};

} // namespace Town
