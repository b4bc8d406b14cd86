// Game kit: tests of CElapsedTimer on the settable clock.
#include "kit/time/elapsed_timer.h"

#include <gtest/gtest.h>

#include "support/fake_clock.h"

namespace {

TEST(ElapsedTimerTest, CountsFromConstructionAndFromEachRestart) {
  CFakeClock clock(5000);
  CElapsedTimer timer;
  EXPECT_EQ(timer.GetElapsedMs(), 0u);
  clock.Advance(250);
  EXPECT_EQ(timer.GetElapsedMs(), 250u);
  timer.RestartTimer();
  EXPECT_EQ(timer.GetElapsedMs(), 0u);
  clock.Advance(7);
  EXPECT_EQ(timer.GetElapsedMs(), 7u);
  EXPECT_EQ(timer.GetStartMs(), 5250u);
}

TEST(ElapsedTimerTest, WrapsModulo2To32) {
  CFakeClock clock(0xFFFFFF00u);
  CElapsedTimer timer;
  clock.Advance(0x200);  // the clock passes 2^32
  EXPECT_EQ(timer.GetElapsedMs(), 0x200u);
  // A clock that stands before the start gives the unsigned difference.
  clock.Set(0xFFFFFEFFu);
  EXPECT_EQ(timer.GetElapsedMs(), 0xFFFFFFFFu);
}

}  // namespace
