// Page-peel scene: the eye blink on the fake clock.
#include <vector>

#include "kit/base/mersenne_random.h"
#include "scene_fixture.h"

namespace {

// A tick count whose first draw, after seeding with it, gives a wait of `seconds`.
uint32_t TickGivingWait(uint32_t from, uint32_t seconds) {
  for (uint32_t tick = from;; ++tick) {
    CMersenneRandom random;
    random.SeedRandom(tick);
    if (random.NextRandom() % 10 == seconds) return tick;
  }
}

}  // namespace

class SceneEyesTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    StartScene();
  }
  // One eye update `ms` after the previous one; the eye value afterwards.
  int32_t UpdateAfter(uint32_t ms) {
    clock.Advance(ms);
    scene->UpdateEyes(scene->EyeState);
    return scene->EyeCounter.GetCount();
  }
  void Peel(bool full) {
    scene->SceneState.ShownFrame = full ? scene->SceneState.LastFrame : 1;
  }
};

// Updates every 10 ms from the start: the value at each change, and when.
TEST_F(SceneEyesTest, FirstBlinkComesAt5000MsWithTwoFramesOf100Ms) {
  for (uint32_t start : {1000u, 0xFFFFF000u}) {  // also across the wrap of the clock
    SCOPED_TRACE(start);
    clock.Set(start);
    StartScene();
    struct Change {
      uint32_t at;
      int32_t value;
    };
    std::vector<Change> changes;
    int32_t value = 0;
    for (uint32_t t = 10; t <= 5400; t += 10) {
      const int32_t now = UpdateAfter(10);
      if (now != value) changes.push_back({t, now});
      value = now;
    }
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes[0].at, 5000u);
    EXPECT_EQ(changes[0].value, 1);
    EXPECT_EQ(changes[1].at, 5100u);
    EXPECT_EQ(changes[1].value, 2);
    EXPECT_EQ(changes[2].at, 5200u);
    EXPECT_EQ(changes[2].value, 0);
  }
}

// The update after a blink draws a wait from the tick count of that moment, counted from the
// end of the blink; a wait of 0 blinks again on the very next update.
TEST_F(SceneEyesTest, NewWaitIsDrawnFromTheTickCountAndAZeroWaitBlinksAtOnce) {
  const uint32_t drawAt = TickGivingWait(clock.NowMs() + 6000, 0);
  EXPECT_EQ(UpdateAfter(5000), 1);
  EXPECT_EQ(UpdateAfter(100), 2);
  clock.Set(drawAt - 1);
  EXPECT_EQ(UpdateAfter(0), 0);  // end of the blink: EyeTimer restarts here
  EXPECT_EQ(scene->EyeState, MekuriEyeState::NewWait);
  EXPECT_EQ(UpdateAfter(1), 0);  // draws the wait at drawAt
  EXPECT_EQ(scene->SceneState.EyeWait, 0u);
  EXPECT_EQ(UpdateAfter(1), 1) << "a wait of 0 blinks on the next update";
}

TEST_F(SceneEyesTest, WaitIsWholeSecondsFromTheFirstDrawAfterSeeding) {
  const uint32_t drawAt = TickGivingWait(clock.NowMs() + 6000, 7);
  UpdateAfter(5000);
  UpdateAfter(100);
  UpdateAfter(100);
  clock.Set(drawAt);
  const uint32_t blinkEnd = scene->EyeTimer.GetStartMs();
  ASSERT_LT(drawAt, blinkEnd + 6999);
  scene->BlinkRandom.SeedRandom(99);  // earlier state plays no part
  scene->BlinkRandom.NextRandom();
  UpdateAfter(0);
  EXPECT_EQ(scene->SceneState.EyeWait, 7000u);
  clock.Set(blinkEnd + 6999);
  EXPECT_EQ(UpdateAfter(0), 0);
  clock.Set(blinkEnd + 7000);
  EXPECT_EQ(UpdateAfter(0), 1) << "the wait counts from the end of the blink";
}

TEST_F(SceneEyesTest, FullyPeeledSheetShowsWideEyesOneUpdateLaterAndHolds3000Ms) {
  Peel(true);
  EXPECT_EQ(UpdateAfter(10), 0);
  EXPECT_EQ(scene->EyeState, MekuriEyeState::Peeled);
  EXPECT_EQ(UpdateAfter(10), 3);
  EXPECT_EQ(UpdateAfter(8000), 3) << "held while peeled, with no blink";
  Peel(false);  // the update just made was the last to see the sheet fully peeled
  EXPECT_EQ(UpdateAfter(2999), 3);
  EXPECT_EQ(UpdateAfter(1), 3);  // 3000 reached: state 4 next
  EXPECT_EQ(scene->EyeState, MekuriEyeState::NewWait);
  EXPECT_EQ(UpdateAfter(10), 0);
  EXPECT_EQ(scene->EyeState, MekuriEyeState::Open);
}

TEST_F(SceneEyesTest, PeelingAgainWithinTheHoldRestartsIt) {
  Peel(true);
  UpdateAfter(10);
  UpdateAfter(10);
  Peel(false);
  EXPECT_EQ(UpdateAfter(2000), 3);
  Peel(true);
  EXPECT_EQ(UpdateAfter(500), 3);  // last sighting
  Peel(false);
  EXPECT_EQ(UpdateAfter(2999), 3);
  EXPECT_EQ(scene->EyeState, MekuriEyeState::Peeled);
  EXPECT_EQ(UpdateAfter(1), 3);
  EXPECT_EQ(scene->EyeState, MekuriEyeState::NewWait);
}

TEST_F(SceneEyesTest, PeelCutsABlinkOffAndTheValueNeverStepsOnFromThree) {
  EXPECT_EQ(UpdateAfter(5000), 1);
  Peel(true);
  EXPECT_EQ(UpdateAfter(100), 2) << "the update that sees the peel keeps its own step";
  EXPECT_EQ(UpdateAfter(10), 3);
  Peel(false);
  EXPECT_EQ(UpdateAfter(3000), 3);
  EXPECT_EQ(UpdateAfter(10), 0);
  // Whatever the wait, the next value is the start of a blink, never 3 + 1.
  for (int i = 0; i < 1000 && scene->EyeCounter.GetCount() == 0; ++i) UpdateAfter(10);
  EXPECT_EQ(scene->EyeCounter.GetCount(), 1);
}

TEST_F(SceneEyesTest, PeelSeenOnTheUpdateThatEndsABlinkWinsOverTheNewWait) {
  EXPECT_EQ(UpdateAfter(5000), 1);
  EXPECT_EQ(UpdateAfter(100), 2);
  Peel(true);
  EXPECT_EQ(UpdateAfter(100), 0);
  EXPECT_EQ(scene->EyeState, MekuriEyeState::Peeled);
  EXPECT_EQ(UpdateAfter(10), 3);
}

// Reaching the last frame while the update draws a new wait: everything comes one update later.
TEST_F(SceneEyesTest, PeelSeenWhileDrawingANewWaitCountsOnTheNextUpdate) {
  UpdateAfter(5000);
  UpdateAfter(100);
  UpdateAfter(100);
  ASSERT_EQ(scene->EyeState, MekuriEyeState::NewWait);
  Peel(true);
  EXPECT_EQ(UpdateAfter(10), 0);
  EXPECT_EQ(scene->EyeState, MekuriEyeState::Open);
  UpdateAfter(10);  // may start a blink, when the new wait is short; then sees the peel
  EXPECT_EQ(scene->EyeState, MekuriEyeState::Peeled);
  EXPECT_EQ(UpdateAfter(10), 3);
}
