#pragma once

#include <QPointer>
#include <QString>

class GameWindow;
class Program;
class TestPlatform;
struct ScriptLine;

// The rules a sound program keeps whatever a learner does, checked after
// every line: one main window shown; settings in their ranges; no text box
// over its limit; a game at rest (after "Stop", "Nein" or "Menü") runs no
// timer and plays nothing until the learner does something again; and a
// game at rest always offers a way on.
class Invariants {
public:
    struct Breach {
        QString rule; // empty when every rule held
        QString detail;
    };

    explicit Invariants(TestPlatform& platform);
    void before(const ScriptLine& line, Program& program);
    Breach after(const ScriptLine& line, Program& program);

private:
    Breach checkRest(const ScriptLine& line, Program& program);

    TestPlatform& m_platform;
    QPointer<GameWindow> m_front; // the game in front before the line
    bool m_frontBusy = false; // it had a round running or its panel shown
    QPointer<GameWindow> m_resting; // the game that the learner stopped
    bool m_restingByMenu = false;
    qsizetype m_soundsAtRest = 0; // sounds heard up to the moment it stopped
};
