#pragma once

#include "tools/benchmark/benchmark_table.h"

class Program;
class VirtualClock;

// The program started as the real one starts, on the virtual clock (its
// waits cost nothing): the time to the splash's first paint and to the
// menu's. Call it on a program that has not run yet, first in the process.
BenchmarkTable startUpRows(Program& program, VirtualClock& clock);

// Every game opened from the menu and left again, as a learner does: the
// time of each first opening and the resident memory at the menu, after
// each game and back at the menu.
BenchmarkTable visitRows(Program& program, VirtualClock& clock);
