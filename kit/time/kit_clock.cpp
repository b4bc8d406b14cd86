// Game kit: the real monotonic clock and the test seam.
#include "kit/time/kit_clock.h"

#include <atomic>
#include <cerrno>
#include <ctime>

namespace {

// Supplies kit time from the system's monotonic clock unless a test clock is installed; the
// pointer is read on every GetKitClock call, so a swap affects later calls only.
constexpr uint64_t kNsPerMs = 1000000;

uint64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000000000u + static_cast<uint64_t>(now.tv_nsec);
}

class CMonotonicClock final : public IKitClock {
 public:
  uint32_t NowMs() override { return static_cast<uint32_t>(MonotonicNs() / kNsPerMs); }

  void SleepUntilMs(uint32_t deadlineMs) override {
    const uint64_t nowNs = MonotonicNs();
    const uint64_t nowMs = nowNs / kNsPerMs;
    // With a deadline of 5 and a current time of 4294967290 this gives 11 ms; a deadline 1 ms past
    // gives 4294967295, which the next line rejects.
    const uint32_t ahead = deadlineMs - static_cast<uint32_t>(nowMs);  // wraps by design
    if (ahead == 0 || ahead > 0x7FFFFFFFu) return;                     // reached or passed
    const uint64_t targetNs = (nowMs + ahead) * kNsPerMs;
    timespec target{};
    target.tv_sec = static_cast<time_t>(targetNs / 1000000000u);
    target.tv_nsec = static_cast<long>(targetNs % 1000000000u);
    // The target is an absolute time, so retrying after a signal does not lengthen the wait.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &target, nullptr) == EINTR) {
    }
  }
};

CMonotonicClock& RealClock() {
  static CMonotonicClock clock;
  return clock;
}

std::atomic<IKitClock*> installed{nullptr};

}  // namespace

IKitClock& GetKitClock() {
  IKitClock* clock = installed.load();
  return clock != nullptr ? *clock : RealClock();
}

void SetKitClockForTesting(IKitClock* clock) { installed.store(clock); }
