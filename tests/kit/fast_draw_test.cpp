// Game kit: tests of CFastDraw, the display set-up, the back plane and its presentation.
#include "kit/draw/fast_draw.h"

#include <gtest/gtest.h>

#include "kit/draw/plane.h"
#include "kit/draw/plane_factory.h"
#include "support/scripted_app_fixture.h"

namespace {

// A display on a fixture window that the display itself has not sized yet (0 x 0, hidden).
class FastDrawTest : public ::testing::Test {
 protected:
  CScriptedAppFixture fixture{0, 0};
  CFastDraw& display = *fixture.Frame().Display;
  CScriptedPlatform& platform = fixture.Platform;
};

TEST(FastDrawSizeTest, DisplaySizesDecideTheBackPlaneAndTheWindow) {
  struct Case {
    int32_t width, height;
    bool backPlane, placed;
    KitSize client;
    KitPoint corner;
  };
  // Screen 1024 x 768; the display starts at 0 x 0 each time.
  const Case cases[] = {
      {640, 480, true, true, {640, 480}, {192, 144}},
      {641, 479, true, true, {641, 479}, {191, 144}},
      {0, 0, false, false, {0, 0}, {0, 0}},
      {640, 0, false, true, {640, 0}, {192, 384}},
      {0, 480, false, true, {0, 480}, {512, 144}},
      {-5, -5, false, false, {0, 0}, {0, 0}},    // negative counts as 0
      {-5, 480, false, true, {0, 480}, {512, 144}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    CScriptedAppFixture local{0, 0};
    CFastDraw& draw = *local.Frame().Display;
    EXPECT_EQ(0, draw.ApplyDisplaySettings(false, c.width, c.height, 0));
    EXPECT_EQ(c.backPlane, draw.GetBackPlane()->HasImage());
    if (c.backPlane) {
      EXPECT_EQ(c.width, draw.GetBackPlane()->GetWidth());
      EXPECT_EQ(c.height, draw.GetBackPlane()->GetHeight());
    }
    ASSERT_EQ(c.placed ? 1u : 0u, local.Platform.Placements.size());
    EXPECT_EQ(c.placed, local.Platform.LastWindow()->shown);
    if (c.placed) {
      const CScriptedPlatform::Placement& placement = local.Platform.Placements[0];
      EXPECT_TRUE(placement.moved);
      EXPECT_EQ(c.corner.x, placement.outerTopLeft.x);
      EXPECT_EQ(c.corner.y, placement.outerTopLeft.y);
      EXPECT_EQ(c.client.width, placement.client.width);
      EXPECT_EQ(c.client.height, placement.client.height);
    }
  }
}

TEST_F(FastDrawTest, ZeroKeepsTheCurrentSizeAndTheSameSizeMovesNothing) {
  display.ApplyDisplaySettings(false, 320, 200, 0);
  display.ApplyDisplaySettings(false, 0, 0, 0);
  display.ApplyDisplaySettings(false, 320, 200, 0);
  EXPECT_EQ(1u, platform.Placements.size());
  EXPECT_EQ(320, display.GetBackPlane()->GetWidth());
  display.ApplyDisplaySettings(false, 0, 100, 0);
  ASSERT_EQ(2u, platform.Placements.size());
  EXPECT_EQ(320, platform.Placements[1].client.width);
  EXPECT_EQ(100, display.GetBackPlane()->GetHeight());
}

TEST_F(FastDrawTest, ThePlaneFactoryIsTheThreadsWhileTheDisplayLives) {
  EXPECT_EQ(display.GetPlaneFactory(), GetCurrentPlaneFactory());
  CPlane plane;  // made by it
  EXPECT_FALSE(plane->HasImage());
}

TEST(FastDrawLifetimeTest, TheDisplayRestoresThePreviousFactoryWhenItGoes) {
  {
    CScriptedAppFixture fixture;
    EXPECT_NE(nullptr, GetCurrentPlaneFactory());
  }
  EXPECT_EQ(nullptr, GetCurrentPlaneFactory());
}

TEST_F(FastDrawTest, PresentCopiesTheBackPlaneOnlyWhenThereIsSomethingToShow) {
  display.PresentBackPlane(nullptr, true);
  EXPECT_TRUE(platform.Presents.empty()) << "no back plane";
  display.ApplyDisplaySettings(false, 4, 3, 0);
  display.GetBackPlane()->SurfaceOf()->SetPixel(1, 2, 0x123456);
  display.PresentBackPlane(nullptr, true);
  ASSERT_EQ(1u, platform.Presents.size());
  EXPECT_EQ(4, platform.Presents[0].width);
  EXPECT_EQ(3, platform.Presents[0].height);
  EXPECT_EQ(0x123456u, platform.Presents[0].pixels[2 * 4 + 1]);
}

TEST_F(FastDrawTest, NothingIsPresentedWhileMinimised) {
  display.ApplyDisplaySettings(false, 4, 3, 0);
  platform.Minimise();
  fixture.PumpMessages();
  display.PresentBackPlane(nullptr, true);
  EXPECT_TRUE(platform.Presents.empty());
  platform.Restore();
  fixture.PumpMessages();
  display.PresentBackPlane(nullptr, true);
  EXPECT_EQ(1u, platform.Presents.size());
}

TEST_F(FastDrawTest, TheFirstPresentAfterAnActivationOnlyPumps) {
  display.ApplyDisplaySettings(false, 4, 3, 0);
  platform.SetKeyboardFocus(true);
  fixture.PumpMessages();
  platform.RequestClose();  // waiting for the pump inside the present
  display.PresentBackPlane(nullptr, true);
  EXPECT_TRUE(platform.Presents.empty());
  EXPECT_TRUE(fixture.App().IsStopRequested()) << "the present pumped the close request";
  display.PresentBackPlane(nullptr, true);
  EXPECT_EQ(1u, platform.Presents.size()) << "only the first present after it";
}

TEST_F(FastDrawTest, ADeactivationDoesNotHoldBackAPresent) {
  display.ApplyDisplaySettings(false, 4, 3, 0);
  platform.SetKeyboardFocus(false);
  fixture.PumpMessages();
  display.PresentBackPlane(nullptr, true);
  EXPECT_EQ(1u, platform.Presents.size());
}

}  // namespace
