#pragma once

#include "tools/benchmark/benchmark_table.h"

class Program;

// Every window's scene at the screen's pixel ratio (and, if asked, zoomed
// to a full-HD screen), and a frame of every game's largest moving figure.
BenchmarkTable sceneRows(Program& program, int runs, bool fullHd);
