// Benchmarks: CFrameLengths, the whole-millisecond frame lengths that the frame-rate timer gives
// at a rate, frame by frame from its SetFrameRate: 1000 / n on average, the fraction carried in
// 1/65536 ms. Worked out here on its own, so the pacing figures measure the timer against the
// schedule it is meant to keep, not against itself.
#pragma once

#include <cstdint>

class CFrameLengths {
 public:
  explicit CFrameLengths(uint32_t framesPerSecond)
      : period_(framesPerSecond == 0 ? 0 : 65536000u / framesPerSecond) {}

  // The length of the next frame, in ms.
  uint32_t Next() {
    carry_ = carry_ % 65536u + period_;
    return carry_ / 65536u;
  }

 private:
  uint32_t period_;
  uint32_t carry_ = 0;
};
