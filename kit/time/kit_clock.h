// Game kit: the one time source of the whole kit. Every stopwatch, the frame pacing and the
// tick count read it; tests replace it with a settable clock.
#pragma once

#include <cstdint>

class IKitClock {
 public:
  virtual ~IKitClock() = default;
  // Milliseconds on a monotonic clock, unsigned 32-bit, wrapping modulo 2^32.
  virtual uint32_t NowMs() = 0;
  // Returns once NowMs() has reached `deadlineMs` (at once when it already has). The deadline is
  // taken as at most 2^31 - 1 ms ahead; the real clock sleeps to the exact start of that
  // millisecond, so repeated deadlines keep their grid.
  virtual void SleepUntilMs(uint32_t deadlineMs) = 0;
};

// The clock in force: the real one unless a test has installed its own.
IKitClock& GetKitClock();

// Installs `clock` for the whole process; nullptr restores the real clock. For tests.
void SetKitClockForTesting(IKitClock* clock);
