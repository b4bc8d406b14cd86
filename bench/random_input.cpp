// Benchmarks: random input.
#include "bench/random_input.h"

#include <utility>

#include "bench/bench_backend.h"

// Each step draws a number from 0 to 99 and sends at most one event: a move near a corner (40 in
// 100), a move anywhere (30), or a button change (10). The position and button state persist
// between steps, so a press or release lands where the last move went. The seed fixes the whole
// sequence.
CRandomInput::CRandomInput(std::vector<KitPoint> cornerPoints, uint32_t seed)
    : corners_(std::move(cornerPoints)), random_(seed) {}

int32_t CRandomInput::Uniform(int32_t low, int32_t high) {
  // Both bounds are inclusive, so an index draw ends at size - 1 and needs at least one corner.
  return std::uniform_int_distribution<int32_t>(low, high)(random_);
}

void CRandomInput::Step(CBenchBackend& backend, uint64_t) {
  const int32_t dice = Uniform(0, 99);
  if (dice < 40) {
    // Near a corner point: grabs and drags.
    const KitPoint corner = corners_[static_cast<size_t>(Uniform(0, static_cast<int32_t>(
                                                                        corners_.size() - 1)))];
    pointer_ = {corner.x + Uniform(-12, 12), corner.y + Uniform(-12, 12)};
    backend.MovePointer(pointer_.x, pointer_.y, held_);
  } else if (dice < 70) {
    // Anywhere, sometimes outside the client area.
    pointer_ = {Uniform(-64, 704), Uniform(-64, 544)};
    backend.MovePointer(pointer_.x, pointer_.y, held_);
  } else if (dice < 80) {
    held_ = !held_;
    if (held_) {
      backend.PressLeft(pointer_.x, pointer_.y);
    } else {
      backend.ReleaseLeft(pointer_.x, pointer_.y);
    }
  }
  // Otherwise no input in this pass.
}
