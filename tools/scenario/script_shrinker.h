#pragma once

#include "tools/scenario/scenario_runner.h"

#include <QStringList>

// Cuts a failing script down to the fewest lines that still fail the same
// way (delta debugging: chunks of lines are left out while it still
// fails), each try played afresh. A try fails the same way when it breaks
// the same invariant, or, for a line the runner refused, the same line with
// the same message.
class ScriptShrinker {
public:
    // `failure` is what became of `line`, the last line of the failing run.
    ScriptShrinker(const QString& programFolder, const QString& header, const ScenarioRunner::Outcome& failure,
        const QString& line);

    // `lines` without the header; gives up shrinking after `seconds`.
    QStringList shrink(QStringList lines, int seconds);
    // Whether the script failed alone at all, as it did within the run.
    bool reproduced() const { return m_reproduced; }

private:
    // The lines up to the failing one, or an empty list when it does not fail so.
    QStringList failingPrefix(const QStringList& lines);

    QString m_programFolder;
    QString m_header;
    QString m_kind; // what a try must break to fail the same way
    bool m_reproduced = false;
};
