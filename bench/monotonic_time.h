// Benchmarks: clock readings in nanoseconds, and sleeps on the monotonic clock.
#pragma once

#include <ctime>

#include <cstdint>

// Nanoseconds of `clock` (CLOCK_MONOTONIC, CLOCK_THREAD_CPUTIME_ID, ...).
uint64_t ClockNowNs(clockid_t clock);
// Nanoseconds of CLOCK_MONOTONIC.
uint64_t MonotonicNowNs();
// Milliseconds from `fromNs` to `toNs` (the later).
double MsBetween(uint64_t fromNs, uint64_t toNs);

// Sleeps until CLOCK_MONOTONIC reads `monotonicNs`, through any signal.
void SleepUntilNs(uint64_t monotonicNs);
// Sleeps for `ms` once; a signal ends it early.
void SleepForMs(double ms);
