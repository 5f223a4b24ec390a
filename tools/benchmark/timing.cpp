/*
 * Times repeated work by median and worst run, and reads the process's resident memory, for the
 * benchmark tables.
 */
#include "tools/benchmark/timing.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

Timing timeRuns(int runs, const std::function<void()>& work)
{
    work();
    std::vector<double> times;
    // At least one timed run always happens, so the sorted list below is never empty.
    for (int i = 0; i < qMax(1, runs); ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    // With an even count the upper of the middle two is taken: 4 runs give index 2, the third
    // fastest.
    return { times[times.size() / 2], times.back() };
}

double residentMegabytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // The kernel's files report no size: read them whole.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}
