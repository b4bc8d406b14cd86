// Benchmarks: IInputScript, the input a bench run plays into the program's window, pass by pass.
#pragma once

#include <cstdint>

class CBenchBackend;

class IInputScript {
 public:
  virtual ~IInputScript() = default;
  // Queues the input of pass `pass` (from 0); the program reads it at the next pump.
  virtual void Step(CBenchBackend& backend, uint64_t pass) = 0;
};
