// Game kit: tests of the SDL backend itself, on SDL's dummy video driver (the tests' environment
// sets SDL_VIDEODRIVER=dummy): a window's whole life through the seam, with presents and a cursor
// box.
#include "kit/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "kit/draw/fast_plane.h"

namespace {

class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver == nullptr || std::string(driver) != "dummy") {
      GTEST_SKIP() << "runs on SDL's dummy video driver only";
    }
    ASSERT_TRUE(backend.StartVideo("SdlBackendTest"));
  }
  void TearDown() override {
    if (!IsSkipped()) backend.StopVideo();
  }

  IPlatformBackend& backend = GetSdlBackend();
};

TEST_F(SdlBackendTest, AWindowLivesItsWholeLifeThroughTheSeam) {
  PlatformWindowSpec spec;
  spec.captionUtf8 = "\xE3\x82\xA6\xE3\x82\xA3\xE3\x83\xB3\xE3\x83\x89\xE3\x82\xA6";
  spec.client = KitSize{0, 0};  // no empty windows: made 1 x 1
  const PlatformWindowId window = backend.CreateHiddenWindow(spec);
  ASSERT_NE(0u, window);

  const KitSize screen = backend.GetScreenSize();
  EXPECT_GT(screen.width, 0);
  const KitPoint corner{100, 50};
  backend.PlaceAndShowWindow(window, &corner, KitSize{64, 32});
  const KitPoint origin = backend.GetClientOrigin(window);
  EXPECT_EQ(100, origin.x) << "no frame on the dummy driver";
  EXPECT_EQ(50, origin.y);
  KitPoint pointer;
  EXPECT_TRUE(backend.GetPointerInClient(window, pointer));

  CFastPlane plane;
  ASSERT_EQ(0, plane.CreateBlank(64, 32));
  backend.PresentPixels(window, plane.SurfaceOf()->Pixels(), nullptr);
  const KitRect part{8, 8, 16, 16};
  backend.PresentPixels(window, plane.SurfaceOf()->Pixels(), &part);

  const KitRect line{110, 60, 110, 80};  // no width
  backend.ConfineCursor(window, &line);
  backend.ConfineCursor(window, nullptr);
  backend.ConfineCursor(window, &line);  // freed with the window below

  backend.SetSystemCursorVisible(false);
  backend.SetSystemCursorVisible(true);
  EXPECT_FALSE(backend.IsKeyDown(PlatformKey::Escape));

  PlatformEvent event;
  int events = 0;
  while (backend.PollEvent(event) && events < 1000) ++events;
  EXPECT_LT(events, 1000) << "the queue runs dry";

  backend.HideWindow(window);
  backend.RaiseWindow(window);
  backend.DestroyWindow(window);
  backend.DestroyWindow(window);  // a window that is gone is ignored
  EXPECT_EQ(0, backend.GetClientOrigin(window).x);
}

// On X11 a minimised window that the program maps again is only shown, with no restore told;
// the kit must hear that it is no longer minimised, or it would never present again.
TEST_F(SdlBackendTest, AWindowShownAgainIsReportedRestored) {
  PlatformWindowSpec spec;
  spec.client = KitSize{10, 10};
  const PlatformWindowId window = backend.CreateHiddenWindow(spec);
  ASSERT_NE(0u, window);
  backend.PlaceAndShowWindow(window, nullptr, KitSize{10, 10});
  backend.HideWindow(window);
  PlatformEvent event;
  while (backend.PollEvent(event)) {
  }

  backend.RaiseWindow(window);
  bool restored = false;
  while (backend.PollEvent(event)) {
    if (event.window == window && event.kind == PlatformEventKind::Restored) restored = true;
  }
  EXPECT_TRUE(restored);
  backend.DestroyWindow(window);
}

TEST_F(SdlBackendTest, VideoStartsNest) {
  ASSERT_TRUE(backend.StartVideo("ignored: the first start names the class"));
  backend.StopVideo();
  PlatformWindowSpec spec;
  spec.client = KitSize{10, 10};
  const PlatformWindowId window = backend.CreateHiddenWindow(spec);
  EXPECT_NE(0u, window) << "video still runs after the inner stop";
  backend.DestroyWindow(window);
}

}  // namespace
