#pragma once

#include <QPoint>
#include <QRectF>
#include <array>

class Random;

// "Zwengi": the night sky round the hospital and Zwengi's flights. Where the
// stars show and for how long, where the shooting star starts and falls, and
// the frames of the flying picture, as numbers for the window's timers.
namespace Alien {

// A twinkling star, Star(i) with TimerStar(i).
constexpr std::array<int, 3> StarFirstIntervals { 2000, 3000, 4000 };
constexpr int StarShown = 500; // the interval of a star that is showing

struct StarTick {
    bool shown = false; // show the star at `place`, or hide it
    QPoint place; // left, top in twips
    int nextInterval = 0; // of TimerStar
};
// What a star's timer does when it fires with this interval: a showing star
// goes dark for one to five seconds; a dark one shows somewhere for half a
// second.
StarTick starTick(int interval, Random& random);

// The shooting star, ShootingStar with TimerShootingStar.
constexpr int ShootingStarFirst = 20000;
constexpr int ShootingStarStep = 20; // the interval while it falls
constexpr int ShootingStarRest = 10000; // the interval after it has fallen
constexpr int ShootingStarFall = 60; // twips a step
constexpr int ShootingStarBottom = 8700; // hidden once below this

struct ShootingStarTick {
    bool shown = false;
    QPoint place;
    int nextInterval = 0;
};
// What TimerShootingStar does when it fires: with any interval but the
// falling one, the star starts again at the top, never over Zwengi and lower
// when it would cross his bubble; while falling it drops one step and is
// hidden below the scene.
ShootingStarTick shootingStarTick(int interval, QPoint place, bool bubbleShown, Random& random);

// The flying picture PongoImage, in twips: it grows as Zwengi lands and
// shrinks as he leaves.
constexpr int ArrivalStep = 100; // TimerArrive
constexpr int DepartureStep = 50; // TimerDepart
constexpr int ArrivalSteps = 25;
constexpr int DepartureSteps = 24;
constexpr QRectF ArrivalStart { 8520, 90, 60, 135 };
constexpr QRectF DepartureStart { 2520, 840, 2415, 5415 };
// The picture after one more step of the flight.
QRectF arrivalStep(const QRectF& frame);
QRectF departureStep(const QRectF& frame);
// The flight is over: Body shows in place of the picture, or the picture
// goes and the "Noch einmal?" panel follows.
bool hasLanded(const QRectF& frame);
bool hasLeft(const QRectF& frame);

} // namespace Alien
