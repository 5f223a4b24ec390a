#pragma once

#include <QList>
#include <random>

class Clock;

// The one source of chance. Games reseed it from the clock before a draw, as
// the rules ask, and take draws in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual void reseed() = 0;
    virtual double next() = 0;

    // The whole part of n * r + k: the usual way to draw from a range.
    int draw(int n, int k = 0) { return int(n * next() + k); }
};

class ClockSeededRandom final : public Random {
public:
    explicit ClockSeededRandom(const Clock& clock);
    void reseed() override;
    double next() override;

private:
    const Clock& m_clock;
    std::mt19937_64 m_engine;
    quint64 m_reseeds = 0;
};

// Draws given by a script first, then a fixed sequence from the seed: the
// same every run. It counts what was asked of it, so a test can tell that a
// rule reseeded once, or needed no more draws than it was given.
class ScriptedRandom final : public Random {
public:
    static constexpr quint32 DefaultSeed = 20261215u;

    explicit ScriptedRandom(const QList<double>& script = {}, quint32 seed = DefaultSeed);
    void reseed() override { ++reseeds; }
    double next() override;
    void push(const QList<double>& values) { m_pending.append(values); }
    void reset();

    int reseeds = 0; // reseed() calls
    int draws = 0; // next() calls
    int unscripted = 0; // draws taken after the script ran out

private:
    QList<double> m_pending;
    quint32 m_seed;
    std::mt19937 m_engine;
};
