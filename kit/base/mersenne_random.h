// Game kit: CMersenneRandom, the MT19937 generator with the seeding of its 1998 reference code
// (s <- 69069 * s + 1, each state word made of the high halves of two successive values of s).
// This is not the seeding of std::mt19937.
#pragma once

#include <array>
#include <cstdint>

class CMersenneRandom {
 public:
  static constexpr int kStateWords = 624;

  // Unseeded: draws as if seeded with 4357, as the reference code does when drawn from unseeded.
  CMersenneRandom();

  void SeedRandom(uint32_t seed);
  uint32_t NextRandom();

  // The 624 state words after the last seeding or refill, for checking against other generators.
  const std::array<uint32_t, kStateWords>& StateWords() const { return state_; }

 private:
  void Refill();

  std::array<uint32_t, kStateWords> state_{};
  int index_ = kStateWords;  // next word to temper; kStateWords means refill first
};
