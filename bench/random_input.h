// Benchmarks: CRandomInput, random pointer moves and button presses from a fixed seed: anywhere
// over the window and a little beyond it, and often along the sheet's corner points, so that
// grabs, drags, releases outside the window and lost pointers all happen.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "bench/input_script.h"
#include "kit/base/kit_geometry.h"

class CRandomInput final : public IInputScript {
 public:
  CRandomInput(std::vector<KitPoint> cornerPoints, uint32_t seed);
  void Step(CBenchBackend& backend, uint64_t pass) override;

 private:
  int32_t Uniform(int32_t low, int32_t high);

  std::vector<KitPoint> corners_;
  std::mt19937 random_;
  KitPoint pointer_{320, 240};
  bool held_ = false;
};
