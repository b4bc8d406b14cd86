// Benchmarks: clock readings and sleeps.
#include "bench/monotonic_time.h"

namespace {

// Times are held as one nanosecond count, so intervals are plain subtractions; only the system
// calls need it split into seconds and a remainder.
constexpr uint64_t kNsPerSecond = 1'000'000'000u;

timespec TimespecOfNs(uint64_t ns) {
  timespec at{};
  at.tv_sec = static_cast<time_t>(ns / kNsPerSecond);
  // 2,500,000,000 ns becomes 2 s and 500,000,000 ns; the remainder stays below one second, as the
  // sleep calls require.
  at.tv_nsec = static_cast<long>(ns % kNsPerSecond);
  return at;
}

}  // namespace

uint64_t ClockNowNs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<uint64_t>(now.tv_sec) * kNsPerSecond + static_cast<uint64_t>(now.tv_nsec);
}

uint64_t MonotonicNowNs() { return ClockNowNs(CLOCK_MONOTONIC); }

double MsBetween(uint64_t fromNs, uint64_t toNs) {
  return static_cast<double>(toNs - fromNs) / 1e6;
}

void SleepUntilNs(uint64_t monotonicNs) {
  const timespec at = TimespecOfNs(monotonicNs);
  // The deadline is absolute, so another round after a signal resumes the same wait without
  // lengthening it.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {
  }
}

void SleepForMs(double ms) {
  if (ms <= 0) return;
  const timespec pause = TimespecOfNs(static_cast<uint64_t>(ms * 1e6));
  nanosleep(&pause, nullptr);
}
