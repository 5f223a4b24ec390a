/*
 * Gives chance from a clock-seeded engine, or from a script followed by a fixed seeded engine.
 * Both give draws in [0, 1) as doubles. The scripted one counts its reseeds, its draws and its
 * draws beyond the script.
 */
#include "shell/platform/random.h"

#include "shell/platform/clock.h"

#include <QDateTime>

ClockSeededRandom::ClockSeededRandom(const Clock& clock)
    : m_clock(clock)
{
    reseed();
}

void ClockSeededRandom::reseed()
{
    // Reseeding twice within one millisecond must not repeat the draws.
    const quint64 seed = quint64(QDateTime::currentMSecsSinceEpoch()) ^ (quint64(m_clock.elapsedMs()) << 20)
        ^ (++m_reseeds * 0x9E3779B97F4A7C15ull);
    m_engine.seed(seed);
}

double ClockSeededRandom::next()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

ScriptedRandom::ScriptedRandom(const QList<double>& script, quint32 seed)
    : m_pending(script)
    , m_seed(seed)
    , m_engine(seed)
{
}

double ScriptedRandom::next()
{
    ++draws;
    if (!m_pending.isEmpty())
        return m_pending.takeFirst();
    ++unscripted;
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

void ScriptedRandom::reset()
{
    // Reset also drops any script still pending, and restarts the engine, so the same draws follow
    // every reset.
    m_pending.clear();
    m_engine.seed(m_seed);
    reseeds = draws = unscripted = 0;
}
