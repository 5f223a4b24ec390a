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

// Draws given by a script first, then a fixed sequence: the same every run.
class ScriptedRandom final : public Random {
public:
    void reseed() override { }
    double next() override;
    void push(const QList<double>& values) { m_pending.append(values); }
    void reset();

private:
    QList<double> m_pending;
    std::mt19937 m_engine { 20261215u };
};
