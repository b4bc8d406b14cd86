// Application shell: tests of what the scene's tests rely on from the frame fixture.
#include "support/scripted_app_fixture.h"

#include <gtest/gtest.h>

#include "kit/app/system_calls.h"
#include "kit/draw/plane.h"

namespace {

// Checks that the frame fixture connects a frame to its application, window, mouse, planes and
// cursor clipping, so that scene tests can rely on it.
TEST(ScriptedAppFixtureTest, TheFrameReachesTheWindowTheMouseAndThePlaneFactory) {
  CScriptedAppFixture fixture;
  CWindowedApp* app = fixture.Frame().GetCurrentApplication();
  ASSERT_EQ(&fixture.App(), app);
  EXPECT_EQ(fixture.Window(), app->GetWindowHandle());

  // The order matters: the move is pumped as a message first, then RefreshMouse takes it over for
  // GetPointerPosition.
  fixture.Platform.MovePointer(12, 34);
  fixture.PumpMessages();
  fixture.Frame().Mouse.RefreshMouse();
  int32_t x = 0;
  int32_t y = 0;
  fixture.Frame().Mouse.GetPointerPosition(x, y);
  EXPECT_EQ(12, x);
  EXPECT_EQ(34, y);

  CPlane plane;
  EXPECT_FALSE(plane->HasImage());
  CRefPtr<CFastPlane> target = fixture.BackPlaneTarget();
  EXPECT_EQ(640, target->GetWidth());
  EXPECT_FALSE(target.IsOwner());

  KitPoint corner{0, 0};
  ClientToScreen(app->GetWindowHandle(), &corner);
  const KitRect box{corner.x, corner.y, corner.x + 10, corner.y + 10};
  ClipCursor(&box);
  ASSERT_EQ(1u, fixture.Platform.CursorBoxes.size());
  // The 640-wide window is centred on the 1024-wide screen: (1024 - 640) / 2 = 192.
  EXPECT_EQ(192, fixture.Platform.CursorBoxes[0].screenBox.left);
}

}  // namespace
