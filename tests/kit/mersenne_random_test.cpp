// Game kit: tests of CMersenneRandom against std::mt19937 as an independent oracle.
#include "kit/base/mersenne_random.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

namespace {

// A std::mt19937 whose state is exactly `words`, positioned to refill before its next output.
std::mt19937 OracleWithState(const std::array<uint32_t, 624>& words) {
  std::ostringstream text;
  for (uint32_t word : words) text << word << ' ';
  text << 624;
  std::mt19937 oracle;
  std::istringstream in(text.str());
  in >> oracle;
  EXPECT_FALSE(in.fail());
  return oracle;
}

class MersenneRandomSeeds : public testing::TestWithParam<uint32_t> {};

TEST_P(MersenneRandomSeeds, MatchesTheOracleOverSeveralRefills) {
  CMersenneRandom random;
  random.SeedRandom(GetParam());
  std::mt19937 oracle = OracleWithState(random.StateWords());
  for (int i = 0; i < 624 * 4 + 5; ++i) {
    ASSERT_EQ(random.NextRandom(), oracle()) << "output " << i;
  }
}

// The seeding as the reference code's 1998 description gives it, written out independently: a
// sequence of 1248 values of s, two per state word, the high halves of both.
TEST_P(MersenneRandomSeeds, StateWordsAreTheHighHalvesOfTheLinearSequence) {
  std::vector<uint64_t> s{GetParam()};
  while (s.size() < 2 * 624) s.push_back((s.back() * 69069u + 1u) % 0x100000000u);
  CMersenneRandom random;
  random.SeedRandom(GetParam());
  for (size_t i = 0; i < 624; ++i) {
    const uint64_t word = (s[2 * i] & 0xFFFF0000u) | (s[2 * i + 1] >> 16);
    ASSERT_EQ(random.StateWords()[i], word) << "word " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MersenneRandomSeeds,
                         testing::Values(4357u, 5489u, 0u, 1u, 0xFFFFFFFFu, 123456789u));

TEST(MersenneRandomTest, SeedingIsNotThatOfStdMt19937) {
  CMersenneRandom random;
  random.SeedRandom(5489);
  std::mt19937 laterSeeding(5489);
  EXPECT_NE(random.NextRandom(), laterSeeding());
}

TEST(MersenneRandomTest, UnseededDrawsAsSeededWith4357) {
  CMersenneRandom unseeded;
  CMersenneRandom seeded;
  seeded.SeedRandom(4357);
  for (int i = 0; i < 700; ++i) ASSERT_EQ(unseeded.NextRandom(), seeded.NextRandom());
}

TEST(MersenneRandomTest, ReseedingForgetsEveryEarlierDraw) {
  CMersenneRandom used;
  used.SeedRandom(77);
  for (int i = 0; i < 1000; ++i) used.NextRandom();
  used.SeedRandom(1234);
  CMersenneRandom fresh;
  fresh.SeedRandom(1234);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(used.NextRandom(), fresh.NextRandom());
}

}  // namespace
