/*
 * Each tick moves a position one fixed step and reports done once the limit is reached or passed;
 * the caller stores the value and stops its timer.
 */
#include "games/robbers/robbers_timing.h"

namespace Robbers {

MoveTick liftTick(int screenHeight)
{
    const int height = screenHeight - LiftStep;
    // The overshoot is kept: a height of 170 gives 125, which is done.
    return { height, height <= ScreenUpHeight };
}

MoveTick dropTick(int screenHeight)
{
    const int height = screenHeight + DropStep;
    return { height, height >= ScreenDownHeight };
}

MoveTick apartTick(int manLeft)
{
    const int left = manLeft - SidewaysStep;
    return { left, left <= PoliceManApartLeft };
}

int womanLeftFor(int manLeft)
{
    // The two part evenly from where they stood.
    return PoliceWomanShownLeft + (PoliceManShownLeft - manLeft);
}

} // namespace Robbers
