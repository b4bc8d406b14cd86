// Benchmarks: the pointer's paths.
#include "bench/pointer_paths.h"

#include <cmath>
#include <utility>

namespace {

// Turns a frame number into a pointer position and button state, with no memory of earlier frames,
// so a path can be replayed or entered at any step. For a drag, the step is first reduced to one
// period, then CornerWalkPoint folds the way back onto the way up and picks a segment, and
// PointBetween finds the pixel inside it.
constexpr uint64_t kRestAfterRelease = 5;  // frames between the release and the next press
constexpr uint64_t kHoverPeriod = 126;     // one circle, about 2 s at 60 frames per second

}  // namespace

KitPoint PointBetween(KitPoint from, KitPoint to, uint64_t step, uint64_t steps) {
  const auto along = [&](int32_t a, int32_t b) {
    // The 64-bit difference keeps the product from overflowing 32 bits. Division truncates towards
    // zero, hence towards `a`: from 10 to 3, step 3 of 8 adds -21 / 8 = -2 and gives 8.
    return static_cast<int32_t>(a + (static_cast<int64_t>(b) - a) * static_cast<int64_t>(step) /
                                        static_cast<int64_t>(steps));
  };
  return {along(from.x, to.x), along(from.y, to.y)};
}

KitPoint CornerWalkPoint(const std::vector<KitPoint>& corners, uint64_t along) {
  const uint64_t segments = corners.size() - 1;
  // With three corners this is 16, and `along` 20 folds back to 32 - 20 = 12: segment 1, step 4 of
  // 8.
  const uint64_t oneWay = segments * kPassesPerSegment;
  // Up the corner points, then the same way back down.
  const uint64_t up = along <= oneWay ? along : 2 * oneWay - along;
  const uint64_t segment = up / kPassesPerSegment;
  // At the very top `up` equals `oneWay`, and there is no next corner to interpolate towards.
  if (segment >= segments) return corners.back();
  return PointBetween(corners[segment], corners[segment + 1], up % kPassesPerSegment,
                      kPassesPerSegment);
}

const char* PointerStateName(PointerState state) {
  switch (state) {
    case PointerState::Idle:
      return "idle";
    case PointerState::Hover:
      return "hover";
    case PointerState::Drag:
      return "drag";
  }
  return "";
}

bool PointerStateFromName(const std::string& name, PointerState& state) {
  for (PointerState candidate : kPointerStates) {
    if (name == PointerStateName(candidate)) {
      state = candidate;
      return true;
    }
  }
  // `state` keeps its old value when nothing matches.
  return false;
}

CPointerPath::CPointerPath(PointerState state, std::vector<KitPoint> corners, KitSize client)
    : state_(state), corners_(std::move(corners)), client_(client) {}

uint64_t CPointerPath::Period() const {
  switch (state_) {
    case PointerState::Idle:
      return 1;
    case PointerState::Hover:
      return kHoverPeriod;
    case PointerState::Drag:
      // The 1 counts the closing frame back on the first corner. Three corners give 32 + 1 + 5 =
      // 38 frames: 0 to 32 held, 33 to 37 released.
      return 2 * (corners_.size() - 1) * kPassesPerSegment + 1 + kRestAfterRelease;
  }
  return 1;
}

PointerStep CPointerPath::At(uint64_t step) const {
  PointerStep result;
  switch (state_) {
    case PointerState::Idle:
      // Over the picture's lower half, well away from the sheet's corner.
      result.at = {client_.width * 5 / 8, client_.height * 7 / 8};
      break;
    case PointerState::Hover: {
      // A circle over the lower right of the picture that crosses the first corner point.
      const double angle = 2.0 * M_PI * static_cast<double>(step % kHoverPeriod) /
                           static_cast<double>(kHoverPeriod);
      // In a 640 by 480 client the centre is (480, 288) and the radii are 128 and 120, so step 0
      // lies at (608, 288).
      result.at = {client_.width * 3 / 4 +
                       static_cast<int32_t>(std::lround(client_.width / 5.0 * std::cos(angle))),
                   client_.height * 3 / 5 +
                       static_cast<int32_t>(std::lround(client_.height / 4.0 * std::sin(angle)))};
      break;
    }
    case PointerState::Drag: {
      const uint64_t dragFrames = 2 * (corners_.size() - 1) * kPassesPerSegment;
      const uint64_t t = step % Period();
      result.held = t <= dragFrames;
      // The walk ends on the first corner, so the release and the next press happen without a
      // jump.
      result.at = result.held ? CornerWalkPoint(corners_, t) : corners_.front();
      break;
    }
  }
  return result;
}
