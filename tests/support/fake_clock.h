// Test support: a settable clock that replaces the kit's time source while it lives.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/time/kit_clock.h"

class CFakeClock final : public IKitClock {
 public:
  explicit CFakeClock(uint32_t startMs = 1000) : now_(startMs) { SetKitClockForTesting(this); }
  ~CFakeClock() override { SetKitClockForTesting(nullptr); }
  CFakeClock(const CFakeClock&) = delete;
  CFakeClock& operator=(const CFakeClock&) = delete;

  uint32_t NowMs() override { return now_; }
  // Sleeping moves time forward to the deadline and records how long it slept.
  void SleepUntilMs(uint32_t deadlineMs) override {
    const uint32_t ahead = deadlineMs - now_;
    if (ahead == 0 || ahead > 0x7FFFFFFFu) {
      sleeps_.push_back(0);
      return;
    }
    sleeps_.push_back(ahead);
    now_ = deadlineMs;
  }

  void Advance(uint32_t ms) { now_ += ms; }
  void Set(uint32_t ms) { now_ = ms; }
  const std::vector<uint32_t>& Sleeps() const { return sleeps_; }
  void ClearSleeps() { sleeps_.clear(); }

 private:
  uint32_t now_;
  std::vector<uint32_t> sleeps_;
};
