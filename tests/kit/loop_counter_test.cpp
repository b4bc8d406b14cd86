// Game kit: tests of CLoopCounter's stepping and wrap-around.
#include "kit/base/loop_counter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Steps a CLoopCounter from a given range, step and value and compares the counts it takes with a
// written-out list. A sum above the upper end continues at the lower end, and one below the lower
// end at the upper end, however far it overshoots; the two ends may be given in either order.
struct StepCase {
  const char* name;
  int32_t start, end, step, value;
  std::vector<int32_t> expected;  // the values after each StepCount
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class LoopCounterSteps : public testing::TestWithParam<StepCase> {};

TEST_P(LoopCounterSteps, RunThrough) {
  CLoopCounter counter;
  counter.SetStart(GetParam().start);
  counter.SetEnd(GetParam().end);
  counter.SetStep(GetParam().step);
  counter.SetCount(GetParam().value);
  std::vector<int32_t> seen;
  for (size_t i = 0; i < GetParam().expected.size(); ++i) {
    // The count is read after the step, so the starting value itself is not in the list.
    counter.StepCount();
    seen.push_back(counter.GetCount());
  }
  EXPECT_EQ(seen, GetParam().expected);
}

constexpr int32_t kMax = 0x7FFFFFFF;
constexpr int32_t kMin = -kMax - 1;

// In HugeStep, 1 + kMax exceeds the end, so the count goes to 0; a sum wrapped to 32 bits would be
// kMin, look too low and give kMax instead. HugeNegativeStep mirrors this: -1 + kMin lies below
// the start and gives the end, -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoopCounterSteps,
    testing::Values(
        StepCase{"ZeroToTwo", 0, 2, 1, 0, {1, 2, 0, 1, 2, 0}},
        StepCase{"SetAboveEndWrapsToStart", 0, 2, 1, 3, {0, 1}},
        StepCase{"FarAboveEnd", 0, 2, 1, 1000, {0}},
        StepCase{"BelowStartWrapsToEnd", 0, 2, 1, -5, {2, 0}},
        StepCase{"StartAfterEnd", 2, 0, 1, 0, {1, 2, 0}},
        StepCase{"NegativeStep", 0, 2, -1, 0, {2, 1, 0, 2}},
        StepCase{"StepWiderThanRange", 0, 2, 5, 0, {0, 0}},
        StepCase{"OneValueRange", 4, 4, 1, 4, {4, 4}},
        // Sums past the 32-bit range wrap to the other end of the counter's range.
        StepCase{"DefaultEndWrapsToStart", 0, kMax, 1, kMax - 1, {kMax, 0, 1}},
        StepCase{"HugeStep", 0, kMax, kMax, 1, {0, kMax, 0}},
        StepCase{"HugeNegativeStep", kMin, -1, kMin, -1, {-1, -1}},
        StepCase{"FullRange", kMin, kMax, 1, kMax, {kMin, kMin + 1}}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(LoopCounterTest, StartsWithTheKitDefaults) {
  CLoopCounter counter;
  EXPECT_EQ(counter.GetCount(), 0);
  EXPECT_EQ(counter.GetStart(), 0);
  EXPECT_EQ(counter.GetEnd(), kMax);
  EXPECT_EQ(counter.GetStep(), 1);
  counter.StepCount();
  EXPECT_EQ(counter.GetCount(), 1);
}

}  // namespace
