/*
 * Turns the sky's timers and Zwengi's flights into numbers. Each tick function reads the interval
 * its timer fired with to tell the star's current state, and returns where to show the star and
 * the next interval. Flights grow or shrink the picture by one fixed step per tick until hasLanded
 * or hasLeft holds.
 */
#include "games/alien/alien_sky.h"

#include "shell/platform/random.h"

namespace Alien {

StarTick starTick(int interval, Random& random)
{
    StarTick tick;
    if (interval == StarShown) {
        tick.nextInterval = (random.draw(5) + 1) * 1000;
        return tick;
    }
    // The places lie on a 15-twip grid.
    const int left = (random.draw(755) + 1) * 15;
    const int top = (random.draw(575) + 1) * 15;
    tick.shown = true;
    tick.place = { left, top };
    tick.nextInterval = StarShown;
    return tick;
}

ShootingStarTick shootingStarTick(int interval, QPoint place, bool bubbleShown, Random& random)
{
    ShootingStarTick tick;
    if (interval != ShootingStarStep) {
        // Never over Zwengi; below his bubble when it would cross it.
        int left = 0;
        // Lefts that fall strictly between 2400 and 4455 are drawn again, so the star never starts
        // over Zwengi.
        do
            left = random.draw(760, 1) * 15;
        while (left > 2400 && left < 4455);
        const bool underBubble = bubbleShown && left > 5040 && left < 8580;
        tick.shown = true;
        tick.place = { left, underBubble ? 1820 : 900 };
        tick.nextInterval = ShootingStarStep;
        return tick;
    }
    tick.place = { place.x(), place.y() + ShootingStarFall };
    tick.shown = tick.place.y() <= ShootingStarBottom;
    tick.nextInterval = tick.shown ? ShootingStarStep : ShootingStarRest;
    return tick;
}

namespace {
QRectF grown(const QRectF& frame, double by)
{
    // Each arrival step moves the picture 240 left and 30 down and grows it by 94.2 by 210.8. From
    // ArrivalStart (8520, 90), 25 steps reach left 2520 and top 840, where hasLanded holds.
    // Departure reverses this: from top 840, 24 steps reach 120, where hasLeft holds.
    return { frame.left() - 240 * by, frame.top() + 30 * by, frame.width() + 94.2 * by, frame.height() + 210.8 * by };
}
} // namespace

QRectF arrivalStep(const QRectF& frame)
{
    return grown(frame, 1);
}

QRectF departureStep(const QRectF& frame)
{
    return grown(frame, -1);
}

bool hasLanded(const QRectF& frame)
{
    return frame.top() >= 840;
}

bool hasLeft(const QRectF& frame)
{
    return frame.top() <= 120;
}

} // namespace Alien
