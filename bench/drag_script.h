// Benchmarks: CDragScript, a drag that peels the sheet all the way and back, over and over.
//
// One round: the pointer comes from the lower left to the first corner point, presses, follows
// the corner points up to the last one and down again, releases, and rests away from the corner.
// The same input every round, so every run draws the same frames.
#pragma once

#include <cstdint>
#include <vector>

#include "bench/input_script.h"
#include "kit/base/kit_geometry.h"

class CDragScript final : public IInputScript {
 public:
  explicit CDragScript(std::vector<KitPoint> cornerPoints);
  void Step(CBenchBackend& backend, uint64_t pass) override;

  // Passes in one round.
  uint64_t RoundLength() const;

 private:
  // The pointer on the drag's path `step` passes after the press.
  KitPoint DragPoint(uint64_t step) const;

  std::vector<KitPoint> corners_;
};
