#include "tools/scenario/script_shrinker.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace {
// A broken invariant is the same wherever it broke; a line the runner
// refused only on the same line, else any script that refuses anything
// would do.
QString kindOf(const ScenarioRunner::Outcome& outcome, const QString& line)
{
    return outcome.invariant.isEmpty() ? outcome.failure + u'\n' + line : outcome.invariant;
}
} // namespace

ScriptShrinker::ScriptShrinker(
    const QString& programFolder, const QString& header, const ScenarioRunner::Outcome& failure, const QString& line)
    : m_programFolder(programFolder)
    , m_header(header)
    , m_kind(kindOf(failure, line))
{
}

QStringList ScriptShrinker::failingPrefix(const QStringList& lines)
{
    ScenarioRunner runner(m_programFolder, false);
    runner.runLine(ScriptLine::parse(m_header, 1));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ScenarioRunner::Outcome outcome = runner.runLine(ScriptLine::parse(lines[i], int(i) + 2));
        if (outcome.failed())
            return kindOf(outcome, lines[i]) == m_kind ? lines.mid(0, i + 1) : QStringList();
    }
    return {};
}

QStringList ScriptShrinker::shrink(QStringList lines, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    // A run starts the program afresh now and then; what came before the
    // last start rarely matters.
    const qsizetype lastStart = lines.lastIndexOf(u"start"_s);
    if (lastStart > 0) {
        if (const QStringList session = failingPrefix(lines.mid(lastStart)); !session.isEmpty())
            lines = session;
    }
    const QStringList whole = failingPrefix(lines);
    m_reproduced = !whole.isEmpty();
    if (!m_reproduced)
        return lines;
    lines = whole;

    // Whole kinds of line first: each is one try, and often none of them matters.
    for (const QString& kind : { u"random"_s, u"poke"_s, u"hover"_s, u"dblclick"_s, u"type"_s, u"key"_s, u"resize"_s,
             u"maximise"_s, u"restore"_s, u"set"_s, u"wait"_s, u"click"_s }) {
        if (clock.elapsed() >= seconds * 1000LL)
            break;
        QStringList candidate;
        for (const QString& line : lines)
            if (!line.startsWith(kind + u' '))
                candidate << line;
        if (candidate.size() == lines.size())
            continue;
        if (const QStringList failing = failingPrefix(candidate); !failing.isEmpty())
            lines = failing;
    }

    qsizetype parts = 2;
    while (lines.size() >= 2 && clock.elapsed() < seconds * 1000LL) {
        const qsizetype chunk = (lines.size() + parts - 1) / parts;
        bool cut = false;
        for (qsizetype from = 0; from < lines.size() && clock.elapsed() < seconds * 1000LL; from += chunk) {
            QStringList candidate = lines;
            candidate.remove(from, qMin(chunk, lines.size() - from));
            if (const QStringList failing = failingPrefix(candidate); !failing.isEmpty()) {
                lines = failing;
                parts = qMax<qsizetype>(parts - 1, 2);
                cut = true;
                break;
            }
        }
        if (!cut) {
            if (parts >= lines.size())
                break;
            parts = qMin(lines.size(), parts * 2);
        }
    }
    return lines;
}
