// Benchmarks: CStateScript, one pointer state's path (pointer_paths.h) played into the program
// as scripted input, one step per pass from a given pass on; before it, the pointer rests where
// the path starts, unpressed.
#pragma once

#include <cstdint>

#include "bench/input_script.h"
#include "bench/pointer_paths.h"

class CStateScript final : public IInputScript {
 public:
  CStateScript(const CPointerPath& path, uint64_t firstPass);
  void Step(CBenchBackend& backend, uint64_t pass) override;

 private:
  const CPointerPath& path_;
  uint64_t firstPass_;
  bool started_ = false;
  PointerStep now_;
};
