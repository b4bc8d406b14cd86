// Benchmarks: CRecordingClock, the real kit clock with a record of every frame wait.
//
// Time and sleeps are the real monotonic clock's; each SleepUntilMs is recorded with its deadline
// and the moment the sleep returned, in nanoseconds of CLOCK_MONOTONIC. The kit clock's
// millisecond m starts at nanosecond m * 1 000 000 of that clock (modulo 2^32 ms).
#pragma once

#include <cstdint>
#include <vector>

#include "bench/monotonic_time.h"
#include "kit/time/kit_clock.h"

// The CLOCK_MONOTONIC nanosecond at which kit-clock millisecond `ms` begins, taking the one
// nearest `nearNs` (the kit clock wraps every 2^32 ms).
uint64_t KitMsToNs(uint32_t ms, uint64_t nearNs);

class CRecordingClock final : public IKitClock {
 public:
  struct Sleep {
    uint32_t deadlineMs;
    uint64_t deadlineNs;
    uint64_t wokeNs;
  };

  // Installs itself as the kit clock while it lives.
  CRecordingClock();
  ~CRecordingClock() override;
  CRecordingClock(const CRecordingClock&) = delete;
  CRecordingClock& operator=(const CRecordingClock&) = delete;

  uint32_t NowMs() override;
  void SleepUntilMs(uint32_t deadlineMs) override;

  uint64_t SleepCount() const { return sleepCount_; }
  const Sleep& LastSleep() const { return last_; }

 private:
  IKitClock& real_;
  uint64_t sleepCount_ = 0;
  Sleep last_{};
};
