#pragma once

#include <functional>

// The median and the worst of several timed runs, in milliseconds.
struct Timing {
    double medianMs = 0;
    double worstMs = 0;
};

// Times `runs` runs of the work after one untimed run that loads what it
// needs (fonts, pictures, glyphs).
Timing timeRuns(int runs, const std::function<void()>& work);

// The process's resident memory, in MB, as the kernel counts it.
double residentMegabytes();
