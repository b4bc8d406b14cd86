// Game kit: CElapsedTimer, the millisecond stopwatch.
#include "kit/time/elapsed_timer.h"

#include "kit/time/kit_clock.h"

CElapsedTimer::CElapsedTimer() : startMs_(GetKitClock().NowMs()) {}

void CElapsedTimer::RestartTimer() { startMs_ = GetKitClock().NowMs(); }

uint32_t CElapsedTimer::GetElapsedMs() const {
  const uint32_t now = GetKitClock().NowMs();
  return now - startMs_;  // unsigned: wraps modulo 2^32
}
