#pragma once

#include "shell/frame_design.h"
#include "shell/scene_window.h"

#include <array>
#include <functional>

class ColourButton;
class QFrame;
class QLabel;
class Timer;

// The frame that all ten game windows share: the five buttons, the start
// tick, the "Noch einmal?" panel and the special characters. A game derives
// from it and supplies its start and stop operations and its scene; the
// frame-only window stands in for a game not yet built.
class GameWindow : public SceneWindow {
    Q_OBJECT
public:
    GameWindow(Program& program, const FrameDesign& design);

    const FrameDesign& design() const { return m_design; }
    int gameNumber() const { return m_design.gameNumber; }

    ColourButton* Command1; // Beginnen
    ColourButton* Command2; // Stop
    ColourButton* Command5; // Optionen
    ColourButton* Command7; // Notizen
    ColourButton* Command8; // Menü
    Timer* Timer1; // start tick
    Timer* Timer2 = nullptr; // two-player games: opens the player dialog
    QFrame* Again;
    QLabel* AgainLabel;
    ColourButton* ComYes;
    ColourButton* ComNo;
    QWidget* GermanChars;
    std::array<ColourButton*, 7> Char {}; // Char(11) to Char(17)

    // The game's stop operation: every timer off, the round cleared, the
    // idle buttons shown. Games extend it and call the frame's part.
    virtual void StopGame();

protected:
    // The game's start operation for GameMode 1, 2 or 3.
    virtual void StartGame(int mode);
    // What "Ja" restarts; by default the start operation in the same mode.
    virtual void RestartRound();
    // The game's additions to the start tick, after the frame's own steps.
    virtual void onStartTick() { }
    // What "Beginnen" hides of the last round besides the stop operation.
    virtual void hideBubbles() { }
    // Whether "Beginnen" runs the stop operation first.
    virtual bool beginnenStopsFirst() const { return true; }
    // Configures and shows the game's options dialog; afterClose runs when it
    // has closed.
    virtual void openOptions(std::function<void()> afterClose);
    // What the game applies to its own window once its options dialog closed.
    virtual void afterOptions() { }
    // The box that the special characters go into, if any.
    virtual QWidget* answerBox() const { return nullptr; }
    // Puts a special character into the answer box.
    virtual void insertSpecialCharacter(const QString& character);

    // The frame's button states.
    void showIdleButtons();
    void showRunningButtons();
    // The end of a round: "Stop" hidden, the panel shown, "Ja" focused.
    void showAgainPanel();
    // Paints the scene; the frame paints the game's colour and name.
    virtual void paintScene(QPainter& p, QSize size);

    // The frame's handlers, for games that need to run them in their own order.
    void onBeginnen();
    void onMenu();
    void onNotes();
    virtual void onYes();
    virtual void onNo();
    virtual void onStartTimer();

private:
    void onTimer2();
    void placeFrameControls();

    FrameDesign m_design;
};
