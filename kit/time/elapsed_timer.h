// Game kit: CElapsedTimer, a millisecond stopwatch on the kit clock.
#pragma once

#include <cstdint>

class CElapsedTimer {
 public:
  // Starts counting at construction.
  CElapsedTimer();

  // Counts from now on.
  void RestartTimer();

  // Milliseconds since the last restart: the current time minus the start, unsigned 32-bit,
  // so it wraps modulo 2^32.
  uint32_t GetElapsedMs() const;

  // The kit-clock time of the last restart (for deadlines measured on this stopwatch).
  uint32_t GetStartMs() const { return startMs_; }

 private:
  uint32_t startMs_;
};
