// Benchmarks: clock readings in nanoseconds.
#pragma once

#include <ctime>

#include <cstdint>

// Nanoseconds of `clock` (CLOCK_MONOTONIC, CLOCK_THREAD_CPUTIME_ID, ...).
uint64_t ClockNowNs(clockid_t clock);
// Nanoseconds of CLOCK_MONOTONIC.
uint64_t MonotonicNowNs();
