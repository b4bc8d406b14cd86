// Benchmarks: the pointer's path in each of the three states a picture on a desktop spends its
// time in, frame by frame, the same for every program it is played into (the side-by-side bench
// moves the real pointer along it, the frame-change count scripts it into the program). The walk
// along the corner points is also the one of the loop's drag script (drag_script.h).
//
//   idle   the pointer rests over the picture, away from the sheet's corner
//   hover  it circles over the lower right of the picture, across the sheet's corner, unpressed
//   drag   it presses on the first key frame's corner point, follows the corner points up to the
//          last one and down again, releases, rests a few frames and presses again
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/base/kit_geometry.h"

enum class PointerState { Idle, Hover, Drag };

constexpr PointerState kPointerStates[] = {PointerState::Idle, PointerState::Hover,
                                           PointerState::Drag};

const char* PointerStateName(PointerState state);
// The state named `name`; false when there is none.
bool PointerStateFromName(const std::string& name, PointerState& state);

// Passes of a walk along the corner points from one to the next.
constexpr uint64_t kPassesPerSegment = 8;

// Point `step` of `steps` along the line from `from` to `to`, in whole pixels (each coordinate
// rounded towards `from`'s).
KitPoint PointBetween(KitPoint from, KitPoint to, uint64_t step, uint64_t steps);

// Point `along` (0 to 2 * (corners.size() - 1) * kPassesPerSegment) of the walk from the first of
// `corners` (at least two) up to the last, kPassesPerSegment passes from one to the next, and the
// same way back down to the first.
KitPoint CornerWalkPoint(const std::vector<KitPoint>& corners, uint64_t along);

struct PointerStep {
  KitPoint at;        // client pixels
  bool held = false;  // the left button
};

class CPointerPath {
 public:
  // `corners`: the key frames' corner points, at least two; `client`: the window's client size.
  CPointerPath(PointerState state, std::vector<KitPoint> corners, KitSize client);

  // Where the pointer is on frame `step` (from 0). Step 0 of the drag presses.
  PointerStep At(uint64_t step) const;

  // Frames after which the path repeats itself.
  uint64_t Period() const;

 private:
  PointerState state_;
  std::vector<KitPoint> corners_;
  KitSize client_;
};
