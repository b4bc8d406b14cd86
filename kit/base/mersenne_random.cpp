// Game kit: CMersenneRandom, MT19937 generation and tempering.
#include "kit/base/mersenne_random.h"

namespace {

// Produces random words in blocks: seeding fills the state, Refill replaces it whole when used up,
// and NextRandom tempers one word per draw.
constexpr int kShift = 397;  // the middle word of the recurrence
constexpr uint32_t kTwist = 0x9908B0DFu;
constexpr uint32_t kUpperBit = 0x80000000u;
constexpr uint32_t kLowerBits = 0x7FFFFFFFu;
constexpr uint32_t kHighHalf = 0xFFFF0000u;
constexpr uint32_t kDefaultSeed = 4357;

uint32_t StepSeed(uint32_t s) { return 69069u * s + 1u; }  // unsigned: modulo 2^32

uint32_t Twisted(uint32_t upper, uint32_t lower, uint32_t middle) {
  const uint32_t y = (upper & kUpperBit) | (lower & kLowerBits);
  return middle ^ (y >> 1) ^ ((y & 1u) != 0 ? kTwist : 0u);
}

}  // namespace

CMersenneRandom::CMersenneRandom() { SeedRandom(kDefaultSeed); }

void CMersenneRandom::SeedRandom(uint32_t seed) {
  uint32_t s = seed;
  for (uint32_t& word : state_) {
    // Seed 1 gives high half 0, then 69070 (0x10DCE) gives 1, so the first word is 1.
    word = s & kHighHalf;
    s = StepSeed(s);
    word |= (s & kHighHalf) >> 16;
    s = StepSeed(s);
  }
  // Makes the first draw refill, so seed words are never handed out directly.
  index_ = kStateWords;
}

void CMersenneRandom::Refill() {
  for (int i = 0; i < kStateWords; ++i) {
    const int next = (i + 1) % kStateWords;
    // Works in place and in ascending order: from i = 227 on, middle wraps to words already
    // renewed in this pass.
    const int middle = (i + kShift) % kStateWords;
    state_[i] = Twisted(state_[i], state_[next], state_[middle]);
  }
  index_ = 0;
}

uint32_t CMersenneRandom::NextRandom() {
  if (index_ >= kStateWords) Refill();
  uint32_t y = state_[index_++];
  // Tempering changes only the copy, never the state.
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}
