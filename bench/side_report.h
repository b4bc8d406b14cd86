// Benchmarks: the side-by-side bench's figures from its pairs of blocks.
#pragma once

#include <vector>

#include "bench/pointer_paths.h"
#include "bench/side_bench.h"

// Per pointer state: the CPU of the program and of the X server against the bare loop's, as
// ratios of the pairs and per frame period of `frameUs`, and what each sent to the screen.
void ReportCpu(PointerState state, const std::vector<Pair>& pairs, double frameUs);

// Start to the first picture, as a ratio of the pairs and in ms, and the peak resident memory.
void ReportStartAndMemory(const std::vector<Pair>& pairs);
