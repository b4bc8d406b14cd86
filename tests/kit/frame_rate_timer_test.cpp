// Game kit: tests of CFrameRateTimer's pacing on the settable clock.
#include "kit/time/frame_rate_timer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "support/fake_clock.h"

namespace {

// Drives the timer like the main loop: each frame's work takes `workMs`, then the frame waits.
class FramePacing : public testing::Test {
 protected:
  // One frame: the work, then WaitForNextFrame. Returns the time slept in it.
  uint32_t RunFrame(uint32_t workMs = 0) {
    clock_.Advance(workMs);
    clock_.ClearSleeps();
    timer_.WaitForNextFrame();
    const auto& sleeps = clock_.Sleeps();
    return std::accumulate(sleeps.begin(), sleeps.end(), 0u);
  }

  // The frame lengths seen when every frame takes no time: each wait sleeps one whole length.
  std::vector<uint32_t> Lengths(int frames) {
    std::vector<uint32_t> lengths;
    for (int i = 0; i < frames; ++i) lengths.push_back(RunFrame());
    return lengths;
  }

  CFakeClock clock_{100000};
  CFrameRateTimer timer_;  // built after the clock, so it runs on it
};

TEST_F(FramePacing, SixtyFramesASecondByDefault) {
  EXPECT_EQ(timer_.GetFrameRate(), 60u);
  const std::vector<uint32_t> expected{16, 17, 16, 17, 17, 16, 17, 17, 16};
  EXPECT_EQ(Lengths(9), expected);
  EXPECT_FALSE(timer_.ShouldSkipDrawing());
}

TEST_F(FramePacing, OneSecondOfFramesLastsASecondWithinAMillisecond) {
  for (uint32_t rate : {1u, 7u, 30u, 60u, 75u, 144u, 999u, 1000u}) {
    timer_.SetFrameRate(rate);
    const std::vector<uint32_t> lengths = Lengths(static_cast<int>(rate));
    const uint32_t total = std::accumulate(lengths.begin(), lengths.end(), 0u);
    EXPECT_GE(total, 999u) << rate;
    EXPECT_LE(total, 1000u) << rate;
  }
}

TEST_F(FramePacing, WorkInsideTheFrameDoesNotMoveTheGrid) {
  const uint32_t begin = clock_.NowMs();
  timer_.SetFrameRate(60);
  uint32_t grid = begin;
  const uint32_t lengths[] = {16, 17, 16, 17, 17, 16};
  const uint32_t work[] = {0, 5, 15, 16, 1, 12};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(RunFrame(work[i]), lengths[i] - work[i]) << "frame " << i;
    grid += lengths[i];
    EXPECT_EQ(clock_.NowMs(), grid) << "frame " << i;
    EXPECT_FALSE(timer_.ShouldSkipDrawing());
  }
}

struct LateCase {
  uint32_t lateMs;
  bool skipped;
  bool keepsGrid;
};

void PrintTo(const LateCase& c, std::ostream* out) { *out << c.lateMs << " ms late"; }

class LateFrame : public FramePacing, public testing::WithParamInterface<LateCase> {};

TEST_P(LateFrame, IsDrawnOrSkippedAndTheScheduleFollows) {
  const uint32_t begin = clock_.NowMs();
  timer_.SetFrameRate(60);
  ASSERT_EQ(RunFrame(), 16u);  // the schedule stands at begin + 16; the next frame is due at + 33

  const uint32_t lateAt = begin + 33 + GetParam().lateMs;
  clock_.Set(lateAt);
  EXPECT_EQ(RunFrame(), 0u);
  EXPECT_EQ(timer_.ShouldSkipDrawing(), GetParam().skipped);

  // Without further work the loop catches up and then sleeps to a frame boundary: the old grid
  // (16, 17, 16, 17, 17, 16, ... from begin) or one that restarts at the late frame.
  uint32_t slept = 0;
  int frames = 0;
  while (slept == 0 && frames < 100) {
    slept = RunFrame();
    ++frames;
  }
  ASSERT_GT(slept, 0u);
  if (GetParam().keepsGrid) {
    // The frame boundaries at 60 fps: k periods of 65536000 / 60 units of 1/65536 ms, from begin.
    bool onGrid = false;
    for (uint64_t k = 0; k < 100; ++k) {
      if (begin + k * 1092266u / 65536u == clock_.NowMs()) onGrid = true;
    }
    EXPECT_TRUE(onGrid) << "woke at " << clock_.NowMs() - begin;
  } else {
    // Restarted at the late frame: the next frame (length 16) ends 16 ms after it.
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(clock_.NowMs(), lateAt + 16);
  }
}

INSTANTIATE_TEST_SUITE_P(Lateness, LateFrame,
                         testing::Values(LateCase{1, false, true}, LateCase{40, false, true},
                                         LateCase{50, false, true},  // 3 periods of 17 are 51
                                         LateCase{51, true, true}, LateCase{60, true, true},
                                         LateCase{249, true, true}, LateCase{250, false, false},
                                         LateCase{5000, false, false}),
                         [](const testing::TestParamInfo<LateCase>& info) {
                           return "Late" + std::to_string(info.param.lateMs) + "ms";
                         });

TEST_F(FramePacing, RateZeroNeverSleepsNorSkips) {
  // A rate whose period 65536000 / n is 0 (above 65536000, or a negative FPS taken unsigned)
  // paces as rate 0 does: were it paced, every frame would have length 0 and never be drawn.
  for (uint32_t rate : {0u, 65536001u, 0x80000000u, 0xFFFFFFFFu}) {
    timer_.SetFrameRate(60);
    RunFrame();
    RunFrame(80);  // 63 ms late: skipped
    ASSERT_TRUE(timer_.ShouldSkipDrawing());

    timer_.SetFrameRate(rate);
    EXPECT_FALSE(timer_.ShouldSkipDrawing()) << rate;
    for (uint32_t work : {0u, 1u, 100u, 300u, 100000u}) {
      EXPECT_EQ(RunFrame(work), 0u) << rate;
      EXPECT_TRUE(clock_.Sleeps().empty()) << rate;
      EXPECT_FALSE(timer_.ShouldSkipDrawing()) << rate << " after " << work << " ms of work";
    }
  }
}

TEST_F(FramePacing, TwoThousandFramesAlternateZeroAndOneStartingWithZero) {
  timer_.SetFrameRate(2000);
  for (int i = 0; i < 10; ++i) {
    const bool lengthZero = i % 2 == 0;
    EXPECT_EQ(RunFrame(), lengthZero ? 0u : 1u) << "frame " << i;
    // A frame of length 0 is always late by 0 periods or more: updated but not drawn.
    EXPECT_EQ(timer_.ShouldSkipDrawing(), lengthZero) << "frame " << i;
  }
}

TEST_F(FramePacing, SetFrameRateRestartsFromNow) {
  clock_.Advance(10000);  // long after construction
  timer_.SetFrameRate(30);
  EXPECT_EQ(RunFrame(), 33u);
  EXPECT_FALSE(timer_.ShouldSkipDrawing());
}

TEST(FramePacingWrapTest, KeepsPacingAcrossTheClockWrap) {
  CFakeClock clock(0xFFFFFFF0u);
  CFrameRateTimer timer;
  std::vector<uint32_t> lengths;
  for (int i = 0; i < 5; ++i) {
    clock.ClearSleeps();
    timer.WaitForNextFrame();
    lengths.push_back(clock.Sleeps().empty() ? 0 : clock.Sleeps().back());
    EXPECT_FALSE(timer.ShouldSkipDrawing());
  }
  EXPECT_EQ(lengths, (std::vector<uint32_t>{16, 17, 16, 17, 17}));
  EXPECT_EQ(clock.NowMs(), 0xFFFFFFF0u + 83u);  // wrapped past 0
}

}  // namespace
