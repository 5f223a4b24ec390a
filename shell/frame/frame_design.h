#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

// What differs between the ten game windows' frames: their design and the
// places of the frame's own controls, all in twips.
struct FrameDesign {
    int gameNumber = 0;
    QString windowName; // "InTown"
    QString caption; // "Wortlinde - In der Stadt"
    QColor colour;
    QSize outerTw; // the window's outer size at load
    QSize backgroundTw;
    bool sizable = false;
    bool twoPlayer = false;
    bool hasGermanChars = true;

    QPoint beginnen { 5040, 6600 };
    QPoint stop { 0, 7800 };
    int stopWidth = 1815;
    QPoint options { 7560, 7800 };
    int optionsWidth = 1815;
    QPoint notes { 2400, 7800 };
    QPoint menu { 5040, 7800 };
    QPoint again { 4200, 4880 };
    QPoint germanChars { 4020, 7560 };

    // How the frame behaves in this game.
    bool beginnenStopsFirst = true; // "Beginnen" runs the stop operation first
    bool stopSilences = false; // "Stop" also plays the silence
    bool stopOperationSilences
        = false; // so does the stop operation wherever it runs (start tick, "Beginnen", "Nein", "Menü")
    bool stopOnPress = false; // "Stop" acts when pressed, not when released
    bool yesShowsStop = true; // "Ja" shows "Stop" before the new round
    bool noHidesAgain = true; // "Nein" hides the panel itself
    bool refocusOnEmptyClick = false; // a click on the empty scene gives the answer box the focus back
    bool idleButtonsWaitForGame = false; // the start tick shows the idle buttons disabled until the game enables them
    QString againTimer = QStringLiteral("TimerAgain"); // the one-tick timer that ends a round
    int againMs = 1000; // its usual interval
    QString againRecording; // played as the panel shows; empty: nothing
    QString notUnderstoodTitle; // "not understood" as a system message with this title; empty: the notice box

    QString beginnenTip = QStringLiteral(" Start ");
    QString stopTip = QStringLiteral(" Stop ");
    QString optionsCaption = QStringLiteral("Optionen");
    QString optionsTip = QStringLiteral(" Options ");
};

// The design of game 1..10, as the menu numbers them.
const FrameDesign& frameDesign(int gameNumber);
