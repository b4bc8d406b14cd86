// Game kit: tests of CBufferedMouse over the scripted platform's window messages.
#include "kit/input/buffered_mouse.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/scripted_app_fixture.h"

namespace {

class BufferedMouseTest : public ::testing::Test {
 protected:
  CScriptedAppFixture fixture{320, 200};
  CBufferedMouse& mouse = fixture.Frame().Mouse;

  // One frame's worth: the pump, then the snapshot.
  void Refresh() {
    fixture.PumpMessages();
    mouse.RefreshMouse();
  }
  KitPoint Position() const {
    KitPoint point;
    mouse.GetPointerPosition(point.x, point.y);
    return point;
  }
};

TEST_F(BufferedMouseTest, NoEdgeBeforeTheSecondRefreshEvenWithTheButtonAlreadyDown) {
  fixture.Platform.MovePointer(10, 10);
  fixture.Platform.PressLeft();
  Refresh();
  EXPECT_TRUE(mouse.IsLeftButtonDown());
  EXPECT_FALSE(mouse.LeftButtonWentDown());
  Refresh();
  EXPECT_FALSE(mouse.LeftButtonWentDown()) << "held since before the first refresh";
}

TEST_F(BufferedMouseTest, EdgesLastOneRefreshEach) {
  fixture.Platform.MovePointer(50, 60);
  Refresh();
  fixture.Platform.PressLeft();
  Refresh();
  EXPECT_TRUE(mouse.LeftButtonWentDown());
  EXPECT_FALSE(mouse.LeftButtonWentUp());
  Refresh();
  EXPECT_FALSE(mouse.LeftButtonWentDown());
  fixture.Platform.ReleaseLeft();
  Refresh();
  EXPECT_TRUE(mouse.LeftButtonWentUp());
  EXPECT_FALSE(mouse.LeftButtonWentDown());
  Refresh();
  EXPECT_FALSE(mouse.LeftButtonWentUp());
}

// The frame pumps the messages, then waits, then refreshes: the pointer moves on meanwhile.
TEST_F(BufferedMouseTest, ThePositionIsWhereThePointerIsAtTheRefreshNotAtTheLastMessage) {
  fixture.Platform.MovePointer(5, 6);
  fixture.Platform.MovePointer(70, 80);
  fixture.PumpMessages();
  fixture.Platform.PutPointer(KitPoint{90, 100});  // during the wait: no message yet
  mouse.RefreshMouse();
  EXPECT_EQ(90, Position().x);
  EXPECT_EQ(100, Position().y);
  fixture.Platform.PutPointer(KitPoint{1, 2});
  fixture.PumpMessages();
  EXPECT_EQ(90, Position().x) << "the snapshot changes only at a refresh";
}

TEST_F(BufferedMouseTest, APointerNeverSeenIsOutsideAndHoldsNoButton) {
  mouse.RefreshMouse();
  EXPECT_LT(Position().x, 0);
  EXPECT_FALSE(mouse.IsLeftButtonDown());
}

TEST_F(BufferedMouseTest, WhenThePlatformCannotTellTheMessagesPositionStandsIn) {
  fixture.Platform.MovePointer(30, 40);
  Refresh();
  fixture.Platform.MovePointer(50, 60);
  fixture.Platform.PutPointer(std::nullopt);
  Refresh();
  EXPECT_EQ(50, Position().x);
  EXPECT_EQ(60, Position().y);
}

TEST_F(BufferedMouseTest, OffTheWindowThePlatformsPointerCounts) {
  fixture.Platform.PutPointer(KitPoint{-40, 500});
  Refresh();
  EXPECT_EQ(-40, Position().x) << "before any message";
  EXPECT_EQ(500, Position().y);
}

// The pointer leaves the window with the button held and is brought back in (say into a cursor
// box) before the refresh: where the platform tells the pointer is, only the client rectangle
// counts; where it cannot, a leave counts as outside, since the messages' position is stale.
TEST_F(BufferedMouseTest, ALeaveReleasesTheButtonOnlyWhereThePlatformCannotTellThePosition) {
  for (const bool platformTells : {true, false}) {
    SCOPED_TRACE(platformTells ? "the platform tells" : "the platform cannot tell");
    fixture.Platform.MovePointer(30, 40);
    fixture.Platform.PressLeft();
    Refresh();
    ASSERT_TRUE(mouse.IsLeftButtonDown());
    fixture.Platform.LeavePointer();
    fixture.Platform.PutPointer(platformTells ? std::optional<KitPoint>(KitPoint{100, 100})
                                              : std::nullopt);
    Refresh();
    EXPECT_EQ(platformTells, mouse.IsLeftButtonDown());
    fixture.Platform.ReleaseLeft();
    Refresh();
  }
}

// With the button held, a refresh with the pointer outside the client area (320 x 200) releases
// it; the edges of the area are tested on both sides.
TEST_F(BufferedMouseTest, ARefreshOutsideTheClientAreaReleasesTheButton) {
  struct Case {
    int32_t x, y;
    bool inside;
  };
  const Case cases[] = {{0, 0, true},     {319, 199, true}, {-1, 100, false}, {320, 100, false},
                        {100, -1, false}, {100, 200, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pointer at " << c.x << ", " << c.y);
    fixture.Platform.MovePointer(100, 100);
    fixture.Platform.PressLeft();
    Refresh();
    fixture.Platform.MovePointer(c.x, c.y);  // still holding the button
    Refresh();
    EXPECT_EQ(c.inside, mouse.IsLeftButtonDown());
    EXPECT_EQ(!c.inside, mouse.LeftButtonWentUp());
    EXPECT_EQ(c.x, Position().x) << "the position outside is still reported";
    fixture.Platform.ReleaseLeft();
    Refresh();
  }
}

TEST_F(BufferedMouseTest, AButtonReleasedOutsideStaysReleasedUntilAMessageSetsItAgain) {
  fixture.Platform.MovePointer(100, 100);
  fixture.Platform.PressLeft();
  Refresh();
  fixture.Platform.LeavePointer();
  fixture.Platform.PutPointer(KitPoint{-5, 100});
  Refresh();
  EXPECT_TRUE(mouse.LeftButtonWentUp()) << "it has left the client area";
  Refresh();
  EXPECT_FALSE(mouse.IsLeftButtonDown()) << "no message came, so it stays released";
  fixture.Platform.MovePointer(90, 90);  // the move still carries the held button
  Refresh();
  EXPECT_TRUE(mouse.IsLeftButtonDown());
  EXPECT_TRUE(mouse.LeftButtonWentDown());
}

TEST_F(BufferedMouseTest, APressAndReleaseWithinOneFrameLeavesNoEdge) {
  fixture.Platform.MovePointer(100, 100);
  Refresh();
  fixture.Platform.PressLeft();
  fixture.Platform.ReleaseLeft();
  Refresh();
  EXPECT_FALSE(mouse.LeftButtonWentDown());
  EXPECT_FALSE(mouse.LeftButtonWentUp());
}

TEST(BufferedMouseWithoutWindowTest, ReportsNothing) {
  CBufferedMouse mouse;
  mouse.RefreshMouse();
  mouse.RefreshMouse();
  EXPECT_FALSE(mouse.IsLeftButtonDown());
  EXPECT_FALSE(mouse.LeftButtonWentDown());
}

}  // namespace
