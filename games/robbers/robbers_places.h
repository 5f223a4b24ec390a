#pragma once

#include "games/robbers/robbers_scene.h"
#include "games/robbers/robbers_timing.h"
#include "shell/frame/twips.h"

#include <QColor>
#include <QWidget>

// Where the window of "Haltet den Dieb!" puts its controls, in twips, for
// the code that builds them and the flow that moves them.
namespace RobbersPlaces {

constexpr TwipsRect ScreenPlace { 4050, 720, 3315, Robbers::ScreenDownHeight };
constexpr TwipsRect BankManPlace { 4320, 1200, RobbersScene::ManWidthTw, RobbersScene::ManHeightTw };
constexpr TwipsRect BankWomanPlace { 6000, 1380, RobbersScene::WomanWidthTw, RobbersScene::WomanHeightTw };
constexpr TwipsRect PoliceManPlace { 2640, 1200, RobbersScene::ManWidthTw, RobbersScene::ManHeightTw };
constexpr TwipsRect PoliceWomanPlace { 7560, 1380, 1335, RobbersScene::WomanHeightTw };
constexpr int ManTop = 1200;
constexpr int WomanTop = 1380;

// The bubbles' own size, and where the man's label lies on the scene.
constexpr int BubbleWidth = 3900;
constexpr int BubbleHeight = 1290;
constexpr TwipsRect DescribePlace { 360, 2340, 3135, 435 }; // Label2 for "Beschreibe den Mann, bitte."
constexpr TwipsRect ManQuestionPlace { 360, 2190, 3135, 675 }; // Label2 for his questions
// The place label on the screen: one line at the bank, two at the police station.
constexpr int PlaceLabelHeightBank = 405;
constexpr int PlaceLabelHeightPolice = 765;

// The description row and its parts.
constexpr int DescRowTop = 5520;
constexpr int DescRowHeight = 495;
constexpr int DescPartTop = 30;
constexpr int DescPartHeight = 435;

inline const QColor NormalText { 0, 0, 0 };

inline void setTextColour(QWidget* widget, QColor colour)
{
    QPalette pal = widget->palette();
    pal.setColor(widget->foregroundRole(), colour);
    widget->setPalette(pal);
}

inline void setGround(QWidget* widget, QColor colour)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
}

} // namespace RobbersPlaces
