// Art generator: a small seeded random generator, so that every run draws the same picture.
#pragma once

#include <cstdint>

namespace art {

// SplitMix32-style generator: a fixed sequence for a fixed seed, on every platform.
class SeededRandom {
 public:
  explicit SeededRandom(uint32_t seed) : state_(seed) {}

  uint32_t Next() {
    state_ += 0x9E3779B9u;
    uint32_t z = state_;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
  }

  // A value in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 8) / 16777216.0; }

  // A value in [low, high).
  double Between(double low, double high) { return low + (high - low) * Unit(); }

 private:
  uint32_t state_;
};

}  // namespace art
