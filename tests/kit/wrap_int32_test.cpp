// Game kit: 32-bit wrap-around arithmetic.
#include "kit/base/wrap_int32.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(WrapInt32Test, WrapsAsTwosComplement) {
  EXPECT_EQ(WrapAdd(INT_MAX, 1), INT_MIN);
  EXPECT_EQ(WrapAdd(INT_MAX, 10), INT_MIN + 9);
  EXPECT_EQ(WrapSub(INT_MIN, 10), INT_MAX - 9);
  EXPECT_EQ(WrapSub(-5, 3), -8);
  // The true product is 2^32 - 2, whose low 32 bits read as -2.
  EXPECT_EQ(WrapMul(2, INT_MAX), -2);
  EXPECT_EQ(WrapMul(150, 2), 300);
  // The true product 2^31 is one past INT_MAX, so it wraps to INT_MIN.
  EXPECT_EQ(WrapMul(-1, INT_MIN), INT_MIN);
  EXPECT_EQ(WrapMul(65536, 65536), 0);
}

}  // namespace
