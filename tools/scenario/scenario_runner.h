#pragma once

#include "shell/platform/platform.h"
#include "tools/scenario/script_line.h"

#include <QObject>
#include <QPointer>
#include <memory>

class Invariants;
class Program;
class QWidget;

// Runs one scenario script: every line is a learner's action or a check on
// what the program shows and plays. Stops at the first line that fails.
class ScenarioRunner : public QObject {
    Q_OBJECT
public:
    ScenarioRunner(const QString& programFolder, bool log);
    ~ScenarioRunner() override;

    bool runFile(const QString& path);
    // Runs script text; `name` stands for the file in messages.
    bool runText(const QString& text, const QString& name);
    // The virtual time that the scripts run so far have played.
    qint64 playedMs() const { return m_playedMs; }

    // What became of one line: nothing when it ran and every check held;
    // `invariant` names the rule of a sound program that it broke, if any.
    struct Outcome {
        QString failure;
        QString invariant;
        bool failed() const { return !failure.isEmpty(); }
    };
    Outcome runLine(const ScriptLine& line);
    Program* currentProgram() { return m_program.get(); }
    // The window a learner looks at: a modal one if open, else the main one.
    QWidget* frontWindow();
    TestPlatform& platform() { return m_platform; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Failure {
        QString message;
    };
    void execute(const ScriptLine& line);
    void settle();
    void keepTopWindowActive();
    void start();
    void wait(qint64 ms);
    void mouse(const QString& action, const QString& target);
    void typeText(const QString& target, const QString& text);
    void pressKey(const QString& target, const QString& name);
    void setValue(const QString& target, const QString& value);
    void poke(const QString& target);
    void windowCommand(const QString& action, const QString& name);
    void expect(const ScriptLine& line);
    void expectSound(const ScriptLine& line);
    void shot(const QString& window, const QString& file);

    Program& program();
    QWidget* windowNamed(const QString& name);
    QObject* controlNamed(const QString& target, QWidget** window = nullptr);
    QWidget* actionTarget(const QString& target);
    QWidget* focusTarget();
    // The focused control of the window in front, else that window.
    QWidget* keyReceiver();
    void sendCharacter(QWidget* target, QChar ch);
    void logLine(qint64 at, const QString& text);
    void flushLog();
    [[noreturn]] void fail(const QString& message);
    [[noreturn]] void mismatch(const QString& what, const QString& expected, const QString& got);

    QString m_programFolder;
    bool m_log;
    TestPlatform m_platform;
    std::unique_ptr<Program> m_program;
    QPointer<QWidget> m_hovered;
    int m_soundsChecked = 0;
    int m_browserChecked = 0;
    QList<QPair<qint64, QString>> m_pendingLog;
    QString m_scriptDir;
    qint64 m_playedMs = 0;
    // Rules of a sound program, checked after every line once a script asks.
    std::unique_ptr<Invariants> m_invariants;
};
