/*
 * Moves the walker across the town grid in twips. Junction numbers map to places and back. A
 * Walker keeps his anchor, the place where the walk began, his facing, his picture and a phase
 * counter. After beginWalk, the caller repeats northSouthTick, or alternates eastWestStep and
 * eastWestStand, until one reports arrival; the distance walked on both axes decides when.
 */
#include "games/town/town_walker.h"

#include <QtMath>

namespace Town {

QPointF junctionPlace(int junction)
{
    return QPointF(2280.0 * columnOf(junction) - 1335, 1665.0 * rowOf(junction) - 1005);
}

int junctionAt(QPointF place)
{
    // Each 2280 twips across adds one and each 333 down adds one, so a 1665-twip row adds five.
    // For example, the place (945, 660) reads 45/333 + 2280/2280 ≈ 1.135, which rounds to junction
    // 1, so a twip of drift still rounds back.
    return qRound((place.y() - 615) / 333 + (place.x() + 1335) / 2280);
}

void Walker::place(int junction, Direction facing)
{
    m_anchor = junctionPlace(junction);
    m_start = m_anchor;
    m_facing = facing;
    m_phase = 0;
    stand();
}

void Walker::turnRound()
{
    m_facing = turnedRound(m_facing);
    m_picture = oppositePicture(m_picture);
}

void Walker::stand()
{
    m_picture = standingPicture(m_facing);
}

void Walker::beginWalk(Direction way)
{
    m_facing = way;
    m_start = m_anchor;
    m_phase = 2;
}

double Walker::walked() const
{
    return qAbs(m_anchor.x() - m_start.x()) + qAbs(m_anchor.y() - m_start.y());
}

bool Walker::northSouthTick()
{
    // Phases 1 and 2 alternate the step pictures, 3 marks the last stretch, and 4 stands him
    // without moving. At 119 twips a tick, the 14th tick reaches 1666 ≥ 1560, so the 15th arrives.
    if (m_phase == 2)
        m_phase = 1;
    else if (m_phase == 1)
        m_phase = 2;
    else if (m_phase == 3)
        m_phase = 4;
    if (m_phase >= 4) {
        stand();
        return true;
    }
    const bool north = m_facing == North;
    m_anchor.ry() += north ? -NorthSouthStep : NorthSouthStep;
    if (north)
        m_picture = m_phase == 1 ? Picture::NorthStep1 : Picture::NorthStep2;
    else
        m_picture = m_phase == 1 ? Picture::SouthStep1 : Picture::SouthStep2;
    if (walked() >= NorthSouthArrive)
        m_phase = 3;
    return false;
}

void Walker::eastWestStep()
{
    const bool west = m_facing == West;
    m_anchor.rx() += west ? -EastWestStep : EastWestStep;
    m_picture = west ? Picture::WalkWest : Picture::WalkEast;
}

bool Walker::eastWestStand()
{
    stand();
    // At 142.5 twips a step, 2240 is passed only after the 16th step, which is 2280 twips.
    return walked() >= EastWestArrive;
}

} // namespace Town
