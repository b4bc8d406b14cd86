// Game kit: the window's own pixel buffer lent as the back plane, on SDL's dummy video driver.
// A lent plane must follow the buffer whenever the window's size changes (the old buffer is freed
// then, so a stale view would be a use after free, which the sanitizer build catches), and a
// plane that cannot be lent must be left as it is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "kit/app/window.h"
#include "kit/app/windowed_app.h"
#include "kit/draw/fast_draw.h"
#include "kit/draw/fast_plane.h"
#include "kit/sdl/sdl_backend.h"

namespace {

// Unit tests run on the dummy driver, which keeps a window's buffer in memory like X11 does.
void UseDummyVideo() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

class LentWindowPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDummyVideo();
    ASSERT_TRUE(backend.StartVideo("LentWindowPixelsTest"));
    PlatformWindowSpec spec;
    spec.client = KitSize{64, 32};
    window = backend.CreateHiddenWindow(spec);
    ASSERT_NE(0u, window);
    backend.PlaceAndShowWindow(window, nullptr, KitSize{64, 32});
  }
  void TearDown() override {
    plane.SurfaceOf()->Adopt(CPixelStore());
    backend.DestroyWindow(window);
    backend.StopVideo();
  }

  WindowPixels Lend(KitSize size) {
    return plane.SurfaceOf()->BorrowWindowPixels(backend, window, size);
  }

  IPlatformBackend& backend = GetSdlBackend();
  PlatformWindowId window = 0;
  CFastPlane plane;
};

TEST_F(LentWindowPixelsTest, ALentPlaneFollowsTheBufferThroughEveryChangeOfSize) {
  ASSERT_EQ(WindowPixels::Lent, Lend({64, 32}));
  EXPECT_EQ(64, plane.GetWidth());
  EXPECT_EQ(32, plane.GetHeight());
  plane.SurfaceOf()->SetPixel(3, 2, 0x123456);
  EXPECT_EQ(WindowPixels::Lent, Lend({64, 32})) << "the same buffer, lent as before";
  EXPECT_EQ(0x123456u, plane.SurfaceOf()->GetPixel(3, 2));
  // A present of the lent plane shows it in place.
  const KitRect parts[] = {{0, 0, 8, 8}, {0, 0, 64, 32}};
  backend.PresentPixels(window, plane.SurfaceOf()->Pixels(), &parts[0], 1);
  backend.PresentPixels(window, plane.SurfaceOf()->Pixels(), parts, 2);
  EXPECT_EQ(0x123456u, plane.SurfaceOf()->GetPixel(3, 2));

  // The window grows: its buffer is made anew and the plane views the new one.
  backend.PlaceAndShowWindow(window, nullptr, KitSize{80, 48});
  EXPECT_EQ(WindowPixels::Renewed, Lend({80, 48}));
  EXPECT_EQ(80, plane.GetWidth());
  EXPECT_EQ(48, plane.GetHeight());
  plane.FillPlane(nullptr);

  // The window changes again, to a size other than the one asked for: nothing to lend, and the
  // stale view is dropped rather than kept.
  backend.PlaceAndShowWindow(window, nullptr, KitSize{40, 20});
  EXPECT_EQ(WindowPixels::Unavailable, Lend({80, 48}));
  EXPECT_FALSE(plane.HasImage());
  EXPECT_EQ(WindowPixels::Lent, Lend({40, 20}));
  EXPECT_EQ(40, plane.GetWidth());
}

TEST_F(LentWindowPixelsTest, APlaneOfItsOwnIsLeftAloneWhenNothingFits) {
  ASSERT_EQ(0, plane.CreateBlank(10, 10));
  plane.SurfaceOf()->SetPixel(1, 1, 0xABCDEF);
  EXPECT_EQ(WindowPixels::Unavailable, Lend({10, 10}));
  EXPECT_EQ(10, plane.GetWidth());
  EXPECT_EQ(0xABCDEFu, plane.SurfaceOf()->GetPixel(1, 1));
  EXPECT_EQ(WindowPixels::Unavailable, plane.SurfaceOf()->BorrowWindowPixels(backend, 0, {64, 32}))
      << "no window";
  EXPECT_EQ(0xABCDEFu, plane.SurfaceOf()->GetPixel(1, 1));
}

// The display object on a real (dummy) window, through its whole life.
class CPlainApp final : public CWindowedApp {
 public:
  void RunApp() override {}
};

TEST(LentBackPlane, TheBackPlaneIsTheWindowsBufferAndFollowsItsSize) {
  UseDummyVideo();
  CPlainApp app;
  ASSERT_EQ(0, app.SetUpWindowOnThisThread());
  {
    CFastDraw display;
    display.ApplyDisplaySettings(false, 64, 32, 0);
    CFastPlane& back = *display.GetBackPlane();
    ASSERT_EQ(64, back.GetWidth());
    EXPECT_EQ(0u, back.SurfaceOf()->GetPixel(63, 31)) << "black, as a new plane is";
    back.SurfaceOf()->SetPixel(63, 31, 0x00FF00);
    display.PresentBackPlane(nullptr, true);
    EXPECT_EQ(0x00FF00u, back.SurfaceOf()->GetPixel(63, 31));

    // A new size: a new buffer, black again; the old one is never touched after it has gone.
    display.ApplyDisplaySettings(false, 100, 50, 0);
    ASSERT_EQ(100, back.GetWidth());
    ASSERT_EQ(50, back.GetHeight());
    EXPECT_EQ(0u, back.SurfaceOf()->GetPixel(63, 31));
    back.FillPlane(nullptr);
    display.PresentBackPlane(nullptr, true);

    // The same size again changes nothing.
    back.SurfaceOf()->SetPixel(5, 5, 0x0000FF);
    display.ApplyDisplaySettings(false, 100, 50, 0);
    EXPECT_EQ(0x0000FFu, back.SurfaceOf()->GetPixel(5, 5));

    // The window system changes the window's size behind the display's back: that present shows
    // nothing, and from then on the display draws into a plane of its own and copies it.
    GetSdlBackend().PlaceAndShowWindow(app.GetWindowHandle()->GetPlatformId(), nullptr,
                                       KitSize{30, 30});
    display.PresentBackPlane(nullptr, true);
    ASSERT_EQ(100, back.GetWidth()) << "the display keeps its size";
    back.SurfaceOf()->SetPixel(99, 49, 0xFF0000);
    display.PresentBackPlane(nullptr, true);
    EXPECT_EQ(0xFF0000u, back.SurfaceOf()->GetPixel(99, 49));
  }
  app.TearDownWindowOnThisThread();
}

}  // namespace
