// Game kit: CFrameRateTimer, the frame pacing of the main loop.
#include "kit/time/frame_rate_timer.h"

#include "kit/time/kit_clock.h"

namespace {

constexpr uint32_t kFractionOne = 65536;           // 1 ms in units of the period
constexpr uint32_t kPeriodNumerator = 65536000;    // 1000 ms * 65536
constexpr uint32_t kForgetLatenessMs = 250;
constexpr uint32_t kSkipAfterPeriods = 3;

}  // namespace

CFrameRateTimer::CFrameRateTimer() { SetFrameRate(60); }

void CFrameRateTimer::SetFrameRate(uint32_t framesPerSecond) {
  schedule_ = timer_.GetElapsedMs();
  skip_ = false;
  rate_ = framesPerSecond;
  if (rate_ != 0) {
    carry_ = 0;
    period_ = kPeriodNumerator / rate_;
  }
}

void CFrameRateTimer::WaitForNextFrame() {
  const uint32_t now = timer_.GetElapsedMs();
  // A period of 0 (a rate above 65536000 frames a second) would make every frame late and none
  // drawn: it paces nothing, as rate 0 does.
  if (rate_ == 0 || period_ == 0) return;

  carry_ = carry_ % kFractionOne + period_;
  const uint32_t length = carry_ / kFractionOne;
  const uint32_t sinceSchedule = now - schedule_;

  if (sinceSchedule < length) {
    skip_ = false;
    // Sleep to the frame's deadline on the kit clock rather than for a number of milliseconds,
    // so that the real clock keeps the grid however long the call itself takes.
    schedule_ += length;
    GetKitClock().SleepUntilMs(timer_.GetStartMs() + schedule_);
    return;
  }

  uint32_t late = sinceSchedule - length;
  if (late >= kForgetLatenessMs) late = 0;
  skip_ = late >= kSkipAfterPeriods * length;
  schedule_ = now - late;
}
