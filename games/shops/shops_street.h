#pragma once

#include <QPoint>

// The street of "Einkaufen" as arithmetic: where the walker stands in twips,
// which picture shows, what each press and tick of the walking timers does,
// the look of the changing street and the car. The window moves its
// pictures and runs its timers from what these report.
namespace Shops {

// Heights of the walker's anchor (its top), in twips.
constexpr int InShopTop = 2760;
constexpr int LeavingShopTop = 2880; // one step out of the shop
constexpr int DoorwayTop = 3480;
constexpr int DoorLineTop = 3600; // in front of the shop fronts
constexpr int PavementTop = 3720; // where each round starts
constexpr int RoadTop = 4440; // from here the car comes
constexpr int StartLeft = 5400;
constexpr int UpDownStep = 120;
constexpr int SideStep = 240;
// Past these the walker comes in at the other end of the street.
constexpr int WrapLeftAt = -160;
constexpr int WrapRightAt = 11370;
constexpr int ComeInLeft = -30;
constexpr int ComeInRight = 11370;
// Where the walker stands in a doorway.
constexpr int LeftDoorwayLeft = 2400;
constexpr int RightDoorwayLeft = 7980;

// The walker's pictures, Man(0) to Man(9); Man(10) is the anchor.
namespace Figure {
constexpr int Front = 0; // standing, facing the viewer
constexpr int Down1 = 1;
constexpr int Down2 = 2;
constexpr int Back = 3; // standing, facing the shops
constexpr int Up1 = 4;
constexpr int Up2 = 5;
constexpr int StandLeft = 6;
constexpr int WalkLeft = 7;
constexpr int StandRight = 8;
constexpr int WalkRight = 9;
constexpr int Anchor = 10;
} // namespace Figure

// The arrow buttons Arrow(0) to Arrow(4), and the walking directions.
enum Arrow { StopArrow = 0, UpArrow = 1, RightArrow = 2, DownArrow = 3, LeftArrow = 4 };
int standingPicture(int direction);

// What a press or a tick asks of the window besides moving the walker.
struct WalkEvents {
    bool stopped = false; // the walking timer stops
    bool enterShop = false; // run EnterShop
    bool leaveShop = false; // run LeaveShop
    int doorOpens = 0; // side (1 left, 2 right) whose door opens: half-open, then TimerDoorOpen
    int doorShuts = 0; // side whose door shuts: half-open, then TimerDoorShut
    bool streetChanged = false; // the street moved on: CoverUp, roofs, house and signs
    bool sendCar = false; // the walker is in the road
};

// How a press goes on.
enum class PressResult {
    Stand, // no timer: the walker stands
    UpDown, // start TimerMoveMan1
    SideStep, // take the first sideways step at once (sideStep), then TimerMoveMan3
};

class Walker {
public:
    // A new round: on the pavement in the middle, facing the viewer. The
    // street position and the shop side stay as they were.
    void startRound();
    PressResult press(int arrow);
    // A tick of TimerMoveMan1.
    WalkEvents upDownTick();
    // A sideways step: at the press and at each tick of TimerMoveMan2.
    WalkEvents sideStep();
    // TimerMoveMan3: the standing phase between two sideways steps.
    WalkEvents sideStand();
    // The walking timers were stopped from outside ("Stop", the last item bought).
    void halt() { m_walking = false; }

    // The arrow keys press an arrow except when he already walks that way.
    bool isWalking(int direction) const { return m_walking && m_direction == direction; }
    bool isWalking() const { return m_walking; }
    bool inFrontOfDoor() const;
    bool isInShop() const { return m_top == InShopTop; }
    bool isInRoad() const { return m_top >= RoadTop; }

    QPoint anchor() const { return { m_left, m_top }; }
    int left() const { return m_left; }
    int top() const { return m_top; }
    int picture() const { return m_picture; }
    int direction() const { return m_direction; }
    int streetPosition() const { return m_position; }
    int shopSide() const { return m_shopSide; }
    // The shop he is in or last came to: StreetPosition + 1 or + 6.
    int shopHere() const;

    // For tests and for a window that restores a state.
    void placeAt(int left, int top)
    {
        m_left = left;
        m_top = top;
    }
    void setStreetPosition(int position) { m_position = position; }

private:
    void stand();

    int m_left = StartLeft;
    int m_top = PavementTop;
    int m_picture = Figure::Front;
    int m_direction = DownArrow;
    int m_phase = 0;
    bool m_walking = false;
    int m_position = 0; // StreetPosition
    int m_shopSide = 1; // ShopSide
};

// The pictures that make the street look different as it goes round.
class StreetLook {
public:
    void change();
    bool leftRoof() const { return m_leftRoof; } // Roof(0)
    bool rightRoof() const { return m_rightRoof; } // Roof(1)
    bool house() const { return m_house; }
    int cycle() const { return m_cycle; }

private:
    int m_cycle = 0;
    bool m_leftRoof = false;
    bool m_rightRoof = true;
    bool m_house = true;
};

// The car that comes when the walker steps into the road.
constexpr int CarStartLeft = 11400;
constexpr int CarTop = 4440;
constexpr int CarStep = 120;
constexpr int CarGoneAt = -1455; // the car's width: it has left the picture
constexpr int DeadManTop = 4800;

enum class CarTick {
    Moved,
    HitWalker, // "scream.wav"; Man(0) hides, DeadMan shows at the car's left
    SoundAgain, // "CarSound.wav" once more as it drives away
    Gone, // TimerCar stops, the car hides, RunOver
};

class Car {
public:
    void start() { m_left = CarStartLeft; }
    CarTick tick(int walkerLeft);
    int left() const { return m_left; }

private:
    int m_left = CarStartLeft;
};

// Where the goods picture goes (Picture4): beside the bubble of the shop on
// a walk, below the street in the games.
QPoint goodsPicturePlace(bool walking, int shopSide);

} // namespace Shops
