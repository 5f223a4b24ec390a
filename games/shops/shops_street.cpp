/*
 * Moves the walker across the street in twips as arrow presses and timer ticks arrive, and reports
 * through PressResult and WalkEvents what the window must start, stop or show. press decides
 * whether a walk begins. upDownTick, or sideStep alternating with sideStand, then advances the
 * Walker's shared position, picture and phase. StreetLook flips the roofs and the house on each
 * change, and Car steps its left edge toward the walker's. goodsPicturePlace chooses where the
 * goods picture goes.
 */
#include "games/shops/shops_street.h"

#include "games/shops/shops_rules.h"

namespace Shops {

int standingPicture(int direction)
{
    switch (direction) {
    case UpArrow:
        return Figure::Back;
    case RightArrow:
        return Figure::StandRight;
    case LeftArrow:
        return Figure::StandLeft;
    default:
        return Figure::Front;
    }
}

void Walker::startRound()
{
    m_left = StartLeft;
    m_top = PavementTop;
    m_direction = DownArrow;
    m_picture = Figure::Front;
    m_phase = 0;
    m_walking = false;
}

bool Walker::inFrontOfDoor() const
{
    // The two door zones in twips are 2040 to 2760 before the left shop and 7680 to 8280 before
    // the right one. Anywhere else on the door line, the shop fronts block the way up.
    return (m_left >= 2040 && m_left <= 2760) || (m_left >= 7680 && m_left <= 8280);
}

int Walker::shopHere() const
{
    return shopAt(m_position, m_shopSide);
}

void Walker::stand()
{
    m_walking = false;
    m_picture = standingPicture(m_direction);
}

PressResult Walker::press(int arrow)
{
    // Only the four directions replace m_direction. StopArrow or any other value keeps the old
    // one, so stand() shows the standing picture for the way he last faced.
    if (arrow >= UpArrow && arrow <= LeftArrow)
        m_direction = arrow;
    m_phase = 0;
    switch (arrow) {
    case UpArrow:
        // Away from a door the shop fronts stop him; in the shop he is as far as he goes.
        if ((m_top == DoorLineTop && !inFrontOfDoor()) || m_top == InShopTop)
            break;
        m_walking = true;
        return PressResult::UpDown;
    case DownArrow:
        m_walking = true;
        return PressResult::UpDown;
    case RightArrow:
    case LeftArrow:
        // Sideways only in front of the fronts; from the doorway he steps back first.
        if (m_top == InShopTop || (m_top < DoorLineTop && m_top != DoorwayTop))
            break;
        if (m_top == DoorwayTop)
            m_top = DoorLineTop;
        m_walking = true;
        return PressResult::SideStep;
    default:
        break;
    }
    stand();
    return PressResult::Stand;
}

WalkEvents Walker::upDownTick()
{
    WalkEvents events;
    // press reset the phase to 0, so ticks give 1, 2, 1, 2, and so on, alternating between the two
    // walking pictures.
    m_phase = m_phase == 1 ? 2 : 1;
    if (m_direction == UpArrow) {
        if ((m_top == DoorLineTop && !inFrontOfDoor()) || m_top == InShopTop) {
            events.stopped = true;
            events.enterShop = m_top == InShopTop;
            stand();
            return events;
        }
        m_top -= UpDownStep;
        // From PavementTop 3720, steps of 120 reach DoorLineTop 3600 and then DoorwayTop 3480.
        // There he snaps to the doorway of his side, left of 3000 being the left shop, and that
        // door opens. Six more steps reach InShopTop 2760.
        if (m_top == DoorwayTop) {
            m_shopSide = m_left < 3000 ? Left : Right;
            m_left = m_shopSide == Left ? LeftDoorwayLeft : RightDoorwayLeft;
            events.doorOpens = m_shopSide;
        }
        m_picture = m_phase == 1 ? Figure::Up1 : Figure::Up2;
        return events;
    }
    m_top += UpDownStep;
    m_picture = m_phase == 1 ? Figure::Down1 : Figure::Down2;
    // The first step out of the shop goes from 2760 to 2880, so leaveShop fires at once. At 3600
    // the door of the shop he left shuts.
    if (m_top == LeavingShopTop)
        events.leaveShop = true;
    if (m_top == DoorLineTop)
        events.doorShuts = m_shopSide;
    // Six steps down from the pavement, 3720 + 6 × 120 = 4440, he is in the road and the car is
    // sent.
    if (m_top >= RoadTop) {
        events.stopped = true;
        events.sendCar = true;
        m_walking = false;
        m_picture = Figure::Front;
    }
    return events;
}

WalkEvents Walker::sideStep()
{
    WalkEvents events;
    if (m_top == DoorwayTop)
        m_top = DoorLineTop;
    const bool toTheLeft = m_direction == LeftArrow;
    m_left += toTheLeft ? -SideStep : SideStep;
    m_picture = toTheLeft ? Figure::WalkLeft : Figure::WalkRight;
    // For example, stepping left from 80 gives -160, so he reappears at 11370 in the previous
    // street position.
    if (m_left <= WrapLeftAt) {
        m_left = ComeInRight;
        m_position = previousPosition(m_position);
        events.streetChanged = true;
    } else if (m_left >= WrapRightAt) {
        m_left = ComeInLeft;
        m_position = nextPosition(m_position);
        events.streetChanged = true;
    }
    return events;
}

WalkEvents Walker::sideStand()
{
    WalkEvents events;
    m_picture = m_direction == LeftArrow ? Figure::StandLeft : Figure::StandRight;
    if (m_top == DoorLineTop)
        events.doorShuts = m_shopSide;
    return events;
}

void StreetLook::change()
{
    // The cycle runs 0, 1, 2, 0. The left roof flips only when the cycle reaches 2, every third
    // change, while the right roof and the house flip on every change.
    m_cycle = (m_cycle + 1) % 3;
    if (m_cycle == 2)
        m_leftRoof = !m_leftRoof;
    m_rightRoof = !m_rightRoof;
    m_house = !m_house;
}

CarTick Car::tick(int walkerLeft)
{
    m_left -= CarStep;
    // This is the first tick on which the car's left edge reaches or passes the walker's. For a
    // walker at 5400, that is the 50th tick, landing exactly on 5400. It is tested before Gone.
    if (m_left > walkerLeft - CarStep && m_left <= walkerLeft)
        return CarTick::HitWalker;
    if (m_left <= CarGoneAt)
        return CarTick::Gone;
    const int past = walkerLeft - m_left;
    // The open window 3000 to 3150 is wider than one 120 step, so a car passing through it lands
    // there on one or two ticks.
    if (past > 3000 && past < 3150)
        return CarTick::SoundAgain;
    return CarTick::Moved;
}

QPoint goodsPicturePlace(bool walking, int shopSide)
{
    if (!walking)
        return { 2070, 6240 };
    return { shopSide == Right ? 3540 : 3210, 5040 };
}

} // namespace Shops
