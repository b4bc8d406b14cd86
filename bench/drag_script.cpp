// Benchmarks: the repeated drag.
#include "bench/drag_script.h"

#include <utility>

#include "bench/bench_backend.h"
#include "bench/pointer_paths.h"

namespace {

// Turns a pass number into one pointer event of an endless drag round: approach, press, walk along
// the corners and back, release, rest. Nothing is kept between passes, so the same pass number
// gives the same input. The corner list must not be empty.
constexpr uint64_t kApproachPasses = 30;  // from the rest point to the first corner
constexpr uint64_t kRestPasses = 30;
constexpr KitPoint kRestPoint{400, 420};

}  // namespace

CDragScript::CDragScript(std::vector<KitPoint> cornerPoints) : corners_(std::move(cornerPoints)) {}

uint64_t CDragScript::RoundLength() const {
  const uint64_t segments = corners_.size() - 1;
  // The two single passes are the press and the release. With two corners and, say, 10 passes per
  // segment, a round is 30 + 1 + 20 + 1 + 30 = 82 passes: press at 30, drag 31 to 50, release at
  // 51, rest 52 to 81.
  return kApproachPasses + 1 + 2 * segments * kPassesPerSegment + 1 + kRestPasses;
}

KitPoint CDragScript::DragPoint(uint64_t step) const { return CornerWalkPoint(corners_, step); }

void CDragScript::Step(CBenchBackend& backend, uint64_t pass) {
  const uint64_t segments = corners_.size() - 1;
  const uint64_t dragPasses = 2 * segments * kPassesPerSegment;
  const uint64_t t = pass % RoundLength();
  if (t < kApproachPasses) {
    const KitPoint p = PointBetween(kRestPoint, corners_.front(), t, kApproachPasses);
    backend.MovePointer(p.x, p.y, false);
  } else if (t == kApproachPasses) {
    backend.PressLeft(corners_.front().x, corners_.front().y);
  } else if (t <= kApproachPasses + dragPasses) {
    const KitPoint p = DragPoint(t - kApproachPasses);
    backend.MovePointer(p.x, p.y, true);
  } else if (t == kApproachPasses + dragPasses + 1) {
    backend.ReleaseLeft(corners_.front().x, corners_.front().y);
  } else {
    const uint64_t rest = t - (kApproachPasses + dragPasses + 2);
    const KitPoint p = PointBetween(corners_.front(), kRestPoint, rest, kRestPasses);
    backend.MovePointer(p.x, p.y, false);
  }
}
