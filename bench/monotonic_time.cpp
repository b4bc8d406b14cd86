// Benchmarks: clock readings.
#include "bench/monotonic_time.h"

uint64_t ClockNowNs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000000000u + static_cast<uint64_t>(now.tv_nsec);
}

uint64_t MonotonicNowNs() { return ClockNowNs(CLOCK_MONOTONIC); }
