#pragma once

#include "tools/benchmark/benchmark_table.h"

// Plays the scenario scripts under `folder` in this process (only the first
// of each game's folder when `firstOnly`) and weighs the virtual time they
// play against the real time it takes. Scripts that fail are counted.
BenchmarkTable scenarioRows(const QString& folder, bool firstOnly, int& failures);
