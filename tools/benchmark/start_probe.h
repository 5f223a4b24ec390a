#pragma once

#include "tools/benchmark/benchmark_table.h"

// In a child process: shows a bare window ("bare") or starts the program up
// to its splash ("splash"), says "painted" on the first paint and ends.
int runStartProbe(const QString& kind);

// Starts the benchmark as such a child `runs` times each way, alternately,
// and compares the times from the start of the process to the first paint.
BenchmarkTable startProbeRows(int runs);
