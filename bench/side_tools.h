// Benchmarks: the side-by-side bench's blocks under a tool: strace for the system calls per
// frame, perf for where the time goes.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "bench/side_bench.h"

// Per pointer state, one block of each program with strace attached for `frames` frame periods
// of `frameUs`, its log in `work`: the system calls per frame period, in figures and notes.
void TraceSyscalls(CSideBench& bench, uint64_t frames, const std::string& work, double frameUs);

// Per pointer state, one block of each program with `perf record` of it and of the X server
// (`serverPid`) over the measured window, the data left in `folder` as
// STATE-program.perf.data, STATE-program-xserver.perf.data, STATE-bare.perf.data, ...
void Profile(CSideBench& bench, const std::string& folder, pid_t serverPid);
