// Page-peel scene: exact squared distances.
#include "scene/squared_distance.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Checks SquaredDistanceBetween and the ordering of its 65-bit results, held as a carry word,
// high, above a 64-bit low word, with expected values built directly from the two words.
SquaredDistance Value(uint64_t high, uint64_t low) { return SquaredDistance{high, low}; }

}  // namespace

TEST(SquaredDistanceTest, IsExactOverTheWholeInt32Range) {
  struct Case {
    int32_t x1, y1, x2, y2;
    SquaredDistance expected;
  };
  // One axis just fits 64 bits: 2^64 - 2^33 + 1. Doubled in uint64_t it wraps to 2^64 - 2^34 + 2,
  // and the lost 2^64 is the 1 in the expected high word.
  const uint64_t fullAxis = 0xFFFFFFFFull * 0xFFFFFFFFull;  // (2^32 - 1)^2
  const Case cases[] = {
      {0, 0, 0, 0, Value(0, 0)},
      {3, 4, 0, 0, Value(0, 25)},
      {0, 0, -3, -4, Value(0, 25)},
      {40000, 0, -40000, 0, Value(0, 6400000000ull)},  // beyond 32-bit signed
      {INT_MIN, 0, INT_MAX, 0, Value(0, fullAxis)},
      // Both axes the full range: 2 (2^32 - 1)^2 needs 65 bits.
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, Value(1, fullAxis + fullAxis)},
  };
  for (const Case& c : cases) {
    const SquaredDistance d = SquaredDistanceBetween(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(d.high, c.expected.high) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_EQ(d.low, c.expected.low) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST(SquaredDistanceTest, ComparesByTheCarryFirst) {
  EXPECT_TRUE(Value(0, UINT64_MAX) < Value(1, 0));
  EXPECT_FALSE(Value(1, 0) < Value(0, UINT64_MAX));
  EXPECT_TRUE(Value(1, 5) < Value(1, 6));
  EXPECT_FALSE(Value(1, 6) < Value(1, 6));
  EXPECT_TRUE(Value(1, 6) == Value(1, 6));
  EXPECT_FALSE(Value(0, 6) == Value(1, 6));
}

// Points far apart keep their order: with 32-bit squares these would overflow.
TEST(SquaredDistanceTest, FarPointsCompareCorrectly) {
  // 46341 is the first integer whose square, 2147488281, exceeds INT32_MAX (2147483647).
  const SquaredDistance nearer = SquaredDistanceBetween(0, 0, 46341, 46341);
  const SquaredDistance farther = SquaredDistanceBetween(0, 0, 46342, 46341);
  EXPECT_TRUE(nearer < farther);
  const SquaredDistance huge = SquaredDistanceBetween(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  // One step less on y still leaves a sum above 2^64, so both carries are 1 and the low words must
  // decide.
  const SquaredDistance almost = SquaredDistanceBetween(INT_MIN, INT_MIN, INT_MAX, INT_MAX - 1);
  EXPECT_TRUE(almost < huge);
}
