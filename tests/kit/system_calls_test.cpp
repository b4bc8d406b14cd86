// Game kit: tests of the window-system calls of the system, over the scripted platform.
#include "kit/app/system_calls.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/app/window_hook.h"
#include "support/scripted_app_fixture.h"

namespace {

// Calls the window-system functions by their system names and checks both what they return and
// what reaches the scripted platform underneath. The shared fixture supplies the platform, the
// application, its window and a clock that the tests set by hand, so a call made on the test's own
// thread finds a window there. Messages sent to that window pass through its hooks before the call
// returns. One case does without the fixture, because it needs a thread that has no window.
class SystemCallsTest : public ::testing::Test {
 protected:
  CScriptedAppFixture fixture;
};

TEST_F(SystemCallsTest, ShowCursorCountsAndHidesWhileBelowZero) {
  EXPECT_EQ(-1, ShowCursor(false));
  EXPECT_FALSE(fixture.Platform.IsCursorVisible());
  EXPECT_EQ(-2, ShowCursor(false));
  // The count goes from -2 to -1, still below zero, so the cursor stays hidden until the next call
  // brings it to 0.
  EXPECT_EQ(-1, ShowCursor(true));
  EXPECT_FALSE(fixture.Platform.IsCursorVisible()) << "two steps down need two steps up";
  EXPECT_EQ(0, ShowCursor(true));
  EXPECT_TRUE(fixture.Platform.IsCursorVisible());
  EXPECT_EQ(1, ShowCursor(true));
  EXPECT_EQ(0, ShowCursor(false));
  EXPECT_TRUE(fixture.Platform.IsCursorVisible()) << "0 is not below 0";
}

TEST_F(SystemCallsTest, ClientToScreenAddsTheClientOrigin) {
  fixture.Platform.SetClientOrigin(KitPoint{300, 150});
  KitPoint point{10, -20};
  ASSERT_TRUE(ClientToScreen(fixture.Window(), &point));
  EXPECT_EQ(310, point.x);
  EXPECT_EQ(130, point.y);
  // Without a window there is no origin to add, so the call reports failure and leaves the
  // caller's point as it was.
  KitPoint untouched{1, 2};
  EXPECT_FALSE(ClientToScreen(nullptr, &untouched));
  EXPECT_EQ(1, untouched.x);
}

TEST_F(SystemCallsTest, ClientToScreenFollowsTheWindowsPlacement) {
  // The fixture's 640 x 480 window on the 1024 x 768 screen has its corner at (192, 144).
  KitPoint point{0, 0};
  // Half of what the window leaves free: (1024 - 640) / 2 = 192 and (768 - 480) / 2 = 144.
  ClientToScreen(fixture.Window(), &point);
  EXPECT_EQ(192, point.x);
  EXPECT_EQ(144, point.y);
}

TEST_F(SystemCallsTest, ClipCursorConfinesTheCallingThreadsWindowAndNullFreesIt) {
  const KitRect box{200, 150, 260, 150};  // no height: still a box, the line y = 150
  EXPECT_TRUE(ClipCursor(&box));
  EXPECT_TRUE(fixture.Platform.LastWindow()->confined);
  EXPECT_TRUE(ClipCursor(nullptr));
  EXPECT_FALSE(fixture.Platform.LastWindow()->confined);
  ASSERT_EQ(2u, fixture.Platform.CursorBoxes.size());
  EXPECT_FALSE(fixture.Platform.CursorBoxes[0].freed);
  EXPECT_EQ(260, fixture.Platform.CursorBoxes[0].screenBox.right);
  EXPECT_TRUE(fixture.Platform.CursorBoxes[1].freed);
}

TEST_F(SystemCallsTest, TheCursorBoxGoesWithTheWindow) {
  const KitRect box{200, 150, 260, 180};
  ClipCursor(&box);
  fixture.App().TearDownWindowOnThisThread();
  EXPECT_FALSE(fixture.Platform.LastWindow()->confined);
  EXPECT_FALSE(fixture.Platform.LastWindow()->exists);
}

TEST(SystemCallsWithoutWindowTest, ClipCursorFailsOnAThreadWithoutWindow) {
  CScriptedPlatform platform;
  const KitRect box{0, 0, 10, 10};
  EXPECT_FALSE(ClipCursor(&box));
  EXPECT_TRUE(platform.CursorBoxes.empty());
}

// Records the messages it sees and answers with a set value.
class CRecordingHook : public CWindowHook {
 public:
  explicit CRecordingHook(intptr_t answer) : answer_(answer) {}
  intptr_t HookMessage(HWND, uint32_t message, uintptr_t, intptr_t) override {
    seen.push_back(message);
    return answer_;
  }
  std::vector<uint32_t> seen;

 private:
  intptr_t answer_;
};

TEST_F(SystemCallsTest, SendMessageDispatchesBeforeItReturns) {
  CRecordingHook hook(7);
  fixture.Window()->AddHook(&hook);
  EXPECT_EQ(7, SendMessageA(fixture.Window(), WM_SIZE, SIZE_RESTORED, 0));
  EXPECT_EQ(std::vector<uint32_t>{WM_SIZE}, hook.seen);
  // The hook lives in this test body while the window belongs to the fixture, which outlasts it,
  // so the chain must let go of the pointer first.
  fixture.Window()->RemoveHook(&hook);
  EXPECT_EQ(0, SendMessageA(nullptr, WM_CLOSE, 0, 0));
}

TEST_F(SystemCallsTest, SendingWmCloseAsksTheApplicationToStop) {
  EXPECT_EQ(1, SendMessageA(fixture.Window(), WM_CLOSE, 0, 0)) << "the application's hook answers";
  EXPECT_TRUE(fixture.App().IsStopRequested());
  EXPECT_FALSE(fixture.PumpMessages());
}

TEST_F(SystemCallsTest, GetTickCountIsTheKitClock) {
  fixture.Clock.Set(0xFFFFFFF0u);
  EXPECT_EQ(0xFFFFFFF0u, GetTickCount());
  // The count is 32 bits wide and wraps: 0xFFFFFFF0 + 0x20 = 0x100000010, which leaves 0x10.
  fixture.Clock.Advance(0x20);
  EXPECT_EQ(0x10u, GetTickCount());
}

}  // namespace
