// Game kit: CFrameRateTimer, the frame pacing of the main loop.
//
// The rate n gives a period P = 65536000 / n in 1/65536 ms; the accumulator spreads the fraction
// so that whole-millisecond frame lengths average 1000 / n. A frame late by three periods or more
// is to be updated but not drawn; a lateness of 250 ms or more is forgotten.
#pragma once

#include <cstdint>

#include "kit/time/elapsed_timer.h"

class CFrameRateTimer {
 public:
  // 60 frames per second, the stopwatch started.
  CFrameRateTimer();

  // Restarts pacing at the current time with rate `framesPerSecond`; 0 stops pacing, and so does
  // a rate whose period is 0 (above 65536000).
  void SetFrameRate(uint32_t framesPerSecond);

  // Returns at the frame's time, or at once when the frame is late or pacing is off (then the
  // drawing is never skipped).
  void WaitForNextFrame();

  // The verdict of the last WaitForNextFrame: true when this frame's drawing is to be skipped.
  bool ShouldSkipDrawing() const { return skip_; }

  uint32_t GetFrameRate() const { return rate_; }

 private:
  CElapsedTimer timer_;
  uint32_t rate_ = 0;      // n
  uint32_t period_ = 0;    // P, in 1/65536 ms
  uint32_t carry_ = 0;     // A
  uint32_t schedule_ = 0;  // S, on timer_
  bool skip_ = false;      // K
};
