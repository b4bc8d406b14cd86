// Benchmarks: the recording kit clock.
#include "bench/recording_clock.h"

namespace {

constexpr uint64_t kNsPerMs = 1000000;

}  // namespace

uint64_t KitMsToNs(uint32_t ms, uint64_t nearNs) {
  const uint64_t nearMs = nearNs / kNsPerMs;
  // The signed distance from the near millisecond, through unsigned 32-bit wrap-around.
  const uint32_t ahead = ms - static_cast<uint32_t>(nearMs);
  const int64_t distance = ahead <= 0x7FFFFFFFu ? static_cast<int64_t>(ahead)
                                                : -static_cast<int64_t>(0u - ahead);
  return (nearMs + static_cast<uint64_t>(distance)) * kNsPerMs;
}

// The real clock is the one in force before this one is installed.
CRecordingClock::CRecordingClock() : real_(GetKitClock()) { SetKitClockForTesting(this); }

CRecordingClock::~CRecordingClock() { SetKitClockForTesting(nullptr); }

uint32_t CRecordingClock::NowMs() { return real_.NowMs(); }

void CRecordingClock::SleepUntilMs(uint32_t deadlineMs) {
  const uint64_t before = MonotonicNowNs();
  real_.SleepUntilMs(deadlineMs);
  last_.deadlineMs = deadlineMs;
  last_.wokeNs = MonotonicNowNs();
  last_.deadlineNs = KitMsToNs(deadlineMs, before);
  ++sleepCount_;
}
