// Benchmarks: the time of the monotonic clock, in nanoseconds.
#pragma once

#include <cstdint>

// Nanoseconds of CLOCK_MONOTONIC.
uint64_t MonotonicNowNs();
