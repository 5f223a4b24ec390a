#pragma once

#include "shell/frame/frame_design.h"
#include "shell/frame/scene_window.h"

#include <array>
#include <functional>
#include <vector>

class ColourButton;
class SpeechBubble;
struct TwipsRect;
class QFrame;
class QKeyEvent;
class QLabel;
class Timer;
struct Recording;
struct Speech;

// The frame that all ten game windows share: the five buttons, the start
// tick, the "Noch einmal?" panel and the special characters. A game derives
// from it and supplies its start and stop operations and its scene; the
// frame-only window stands in for a game not yet built.
//
// The frame also owns the game's timers: a game makes each through
// addTimer(), and the stop operation stops them all.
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
    Timer* AgainTimer = nullptr; // ends a round: shows the panel
    QFrame* Again;
    QLabel* AgainLabel;
    ColourButton* ComYes;
    ColourButton* ComNo;
    QWidget* GermanChars;
    std::array<ColourButton*, 7> Char {}; // Char(11) to Char(17)

    // The game's stop operation: every timer off, the round cleared, the
    // idle buttons shown. Games extend it and call the frame's part.
    virtual void StopGame();

    // Whether any timer the game made is running.
    bool anyGameTimerRunning() const;

protected:
    // ---- What a game supplies ----

    // The game's start operation for GameMode 1, 2 or 3.
    virtual void StartGame(int mode);
    // What "Ja" restarts; by default the start operation in the same mode.
    virtual void RestartRound();
    // The game's additions to the start tick, after the frame's own steps.
    virtual void onStartTick() { }
    // What "Beginnen" hides of the last round besides the stop operation.
    virtual void hideBubbles() { }
    // What the game applies to its own window once its options dialog closed.
    virtual void afterOptions() { }
    // The box that the special characters go into, if any.
    virtual QWidget* answerBox() const { return nullptr; }
    // Puts a special character into the answer box.
    virtual void insertSpecialCharacter(const QString& character);
    // Paints the scene; the frame paints the game's colour and name.
    virtual void paintScene(QPainter& p, QSize size);
    // A key pressed anywhere in the window, before the focused control sees
    // it; true when the game took it. Only games that listen at window level
    // switch it on with listenToKeys().
    virtual bool onWindowKey(QKeyEvent*) { return false; }

    // ---- What the frame gives a game ----

    enum class Tick { Once, Repeating };
    // A timer of the game, named as scripts address it. A one-shot timer
    // stops itself before its handler runs; the stop operation stops all.
    Timer* addTimer(const QString& name, int ms, Tick kind, std::function<void()> handler);
    // A numbered array of timers, "Name(0)" to "Name(count - 1)".
    std::vector<Timer*> addTimers(const QString& name, int count, int ms, Tick kind, std::function<void(int)> handler);
    // Stops every timer made through addTimer(s).
    void stopGameTimers();
    // A timer of the scene rather than of a round (a sky that keeps
    // twinkling): the stop operation leaves it running, "Menü" stops it.
    Timer* addSceneTimer(const QString& name, int ms, Tick kind, std::function<void()> handler);
    std::vector<Timer*> addSceneTimers(
        const QString& name, int count, int ms, Tick kind, std::function<void(int)> handler);

    // Plays a recording of the Sound folder; a new one stops the old.
    void play(const QString& file);
    void play(const Recording& recording);
    void play(const Speech& speech);
    // A speech bubble on the scene (or on `parent`): a click on it replays
    // what it said, through play() unless the game gave its own replay.
    SpeechBubble* addBubble(const QString& name, const QString& textName, const TwipsRect& place,
        const TwipsRect& textPlace, std::function<void(QPainter&, QSizeF)> painter, QWidget* parent = nullptr);

    // "Ich verstehe nicht! ..." with its recording, as a notice or a system
    // message as the design says; then() runs once it is closed.
    void notUnderstood(std::function<void()> then = {});

    // The end of a round: the panel comes after ms (the design's usual
    // interval when -1), with the design's recording.
    void endRound(int ms = -1);
    // The panel at once: "Stop" hidden, the panel shown, "Ja" focused, the
    // design's recording played.
    virtual void showAgain();

    // The frame's button states.
    void showIdleButtons();
    void showRunningButtons();
    void setIdleButtonsEnabled(bool enabled);
    // The end of a round without the recording: "Stop" hidden, the panel
    // shown, "Ja" focused.
    void showAgainPanel();
    // Configures and shows the game's options dialog; afterClose runs when it
    // has closed.
    void openOptions(std::function<void()> afterClose);

    // Key presses reach onWindowKey() before the focused control.
    void listenToKeys();
    // The answer box gets the focus back when it is visible and enabled, as
    // a click on the empty scene does where the design says so.
    void refocusAnswerBox();

    // The frame's handlers, for games that need to run them in their own order.
    void onBeginnen();
    void onMenu();
    void onNotes();
    virtual void onYes();
    virtual void onNo();
    virtual void onStartTimer();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void onTimer2();
    Timer* makeTimer(const QString& name, int ms, Tick kind, std::function<void()> handler);
    void raiseFrameControls();

    FrameDesign m_design;
    std::vector<Timer*> m_gameTimers;
    std::vector<Timer*> m_sceneTimers;
    bool m_listensToKeys = false;
};
