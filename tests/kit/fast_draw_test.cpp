// Game kit: tests of CFastDraw, the display set-up, the back plane and its presentation.
#include "kit/draw/fast_draw.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "kit/draw/plane.h"
#include "kit/draw/plane_factory.h"
#include "support/pixel_picture.h"
#include "support/scripted_app_fixture.h"

namespace {

// A display on a fixture window that the display itself has not sized yet (0 x 0, hidden).
class FastDrawTest : public ::testing::Test {
 protected:
  // Must come first: the two references below are bound to objects inside it.
  CScriptedAppFixture fixture{0, 0};
  CFastDraw& display = *fixture.Frame().Display;
  CScriptedPlatform& platform = fixture.Platform;
};

// The window is centred on the screen, rounding down: 640 x 480 gives (1024 - 640) / 2 = 192 and
// (768 - 480) / 2 = 144, while 641 gives 191.5 and so 191. A width of 0 puts the corner at 512.
TEST(FastDrawSizeTest, DisplaySizesDecideTheBackPlaneAndTheWindow) {
  struct Case {
    int32_t width, height;
    // A back plane needs both sides above 0. Placing the window needs just one side that differs
    // from the current size, so 640 x 0 moves it without making a plane.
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
    // A fresh fixture for each row, because a 0 keeps the current size and would otherwise pick up
    // that of the row before.
    CScriptedAppFixture local{0, 0};
    CFastDraw& draw = *local.Frame().Display;
    EXPECT_EQ(0, draw.ApplyDisplaySettings(false, c.width, c.height, 0));
    EXPECT_EQ(c.backPlane, draw.GetBackPlane()->HasImage());
    if (c.backPlane) {
      EXPECT_EQ(c.width, draw.GetBackPlane()->GetWidth());
      EXPECT_EQ(c.height, draw.GetBackPlane()->GetHeight());
    }
    // An ASSERT, since the first placement is indexed below.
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

// The first call places the window; the next two ask for the size it already has. With (0, 100)
// the width stays 320 and just the height changes, which makes the second placement.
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

// The inner block ends the fixture's life before the last check. No factory was current before it,
// so null is what must come back.
TEST(FastDrawLifetimeTest, TheDisplayRestoresThePreviousFactoryWhenItGoes) {
  {
    CScriptedAppFixture fixture;
    EXPECT_NE(nullptr, GetCurrentPlaneFactory());
  }
  EXPECT_EQ(nullptr, GetCurrentPlaneFactory());
}

TEST_F(FastDrawTest, PresentCopiesTheBackPlaneOnlyWhenThereIsSomethingToShow) {
  // The display is still 0 x 0 here and has no image to present.
  display.PresentBackPlane(nullptr, true);
  EXPECT_TRUE(platform.Presents.empty()) << "no back plane";
  display.ApplyDisplaySettings(false, 4, 3, 0);
  display.GetBackPlane()->SurfaceOf()->SetPixel(1, 2, 0x123456);
  display.PresentBackPlane(nullptr, true);
  ASSERT_EQ(1u, platform.Presents.size());
  EXPECT_EQ(4, platform.Presents[0].width);
  EXPECT_EQ(3, platform.Presents[0].height);
  // Pixels lie row by row, so (1, 2) in a plane 4 wide is index 2 * 4 + 1 = 9.
  EXPECT_EQ(0x123456u, platform.Presents[0].pixels[2 * 4 + 1]);
}

TEST_F(FastDrawTest, NothingIsPresentedWhileMinimised) {
  display.ApplyDisplaySettings(false, 4, 3, 0);
  platform.Minimise();
  // Pumped before presenting, so that the display has taken in the new window state by then.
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
  // This pump uses up the activation. The close request comes after it, so it is still waiting
  // when the present runs and shows that the present pumped.
  fixture.PumpMessages();
  platform.RequestClose();  // waiting for the pump inside the present
  display.PresentBackPlane(nullptr, true);
  EXPECT_TRUE(platform.Presents.empty());
  EXPECT_TRUE(fixture.App().IsStopRequested()) << "the present pumped the close request";
  display.PresentBackPlane(nullptr, true);
  EXPECT_EQ(1u, platform.Presents.size()) << "only the first present after it";
}

// The counterpart of the test above: losing the focus must not cost a frame.
TEST_F(FastDrawTest, ADeactivationDoesNotHoldBackAPresent) {
  display.ApplyDisplaySettings(false, 4, 3, 0);
  platform.SetKeyboardFocus(false);
  fixture.PumpMessages();
  display.PresentBackPlane(nullptr, true);
  EXPECT_EQ(1u, platform.Presents.size());
}

// --- Only what changed is drawn and presented ---

using Rects = std::vector<std::array<int32_t, 4>>;

// A display of 8 x 4 with a 2 x 1 sprite ('r', 'g') to move about; the window shows what is
// presented (the scripted platform's Screen).
class FastDrawDamage : public ::testing::Test {
 protected:
  // Asked from SetUp and not from a constructor, where the call could not yet reach the derived
  // class.
  virtual bool WindowLendsItsBuffer() const = 0;
  void SetUp() override {
    DrawPicture(sprite, {"rg"});
    // A key colour that neither sprite pixel has, so the keyed blit draws both of them.
    sprite.SurfaceOf()->SetTransparentColor(0x123456);
    // Has to be chosen before the size is applied, as that call sets up the back plane.
    platform.SetLendsWindowPixels(WindowLendsItsBuffer());
    display.ApplyDisplaySettings(false, 8, 4, 0);
  }
  // One frame as the main loop draws it, with the sprite at (x, y), presented.
  void Frame(int32_t x, int32_t y, const KitRect* part = nullptr) {
    CFastPlane& back = *display.GetBackPlane();
    back.FillPlane(nullptr);
    BlitParams at;
    at.Position = KitPoint{x, y};
    back.BlitFrom(kBlitColorKey, sprite.SurfaceOf(), at, nullptr);
    display.PresentBackPlane(part, true);
  }
  // The parts of each present since the last call.
  std::vector<Rects> Presented() {
    std::vector<Rects> presents;
    for (const CScriptedPlatform::Present& p : platform.Presents) {
      Rects parts;
      for (const KitRect& r : p.parts) parts.push_back({r.left, r.top, r.right, r.bottom});
      presents.push_back(parts);
    }
    // Reading the list empties it, so tests also call this just to discard earlier presents.
    platform.Presents.clear();
    return presents;
  }
  // Reads the screen with a fixed row length of 8, so it holds for the 8 x 4 display alone and not
  // after a change of width.
  Picture Shown() const {
    Picture rows;
    for (int32_t y = 0; y < platform.ScreenSize.height; ++y) {
      std::string row;
      for (int32_t x = 0; x < platform.ScreenSize.width; ++x)
        row += LetterOfColor(platform.Screen[static_cast<size_t>(y * 8 + x)]);
      rows.push_back(row);
    }
    return rows;
  }

  CScriptedAppFixture fixture{0, 0};
  CFastDraw& display = *fixture.Frame().Display;
  CScriptedPlatform& platform = fixture.Platform;
  CFastPlane sprite;
};

// Both ways of drawing: into the window's buffer, or into a plane of the display's own.
class FastDrawDamageTest : public FastDrawDamage, public ::testing::WithParamInterface<bool> {
 protected:
  bool WindowLendsItsBuffer() const override { return GetParam(); }
};

// Not parameterised, because a renewed window buffer matters just when the display draws into that
// buffer.
class FastDrawLentDamageTest : public FastDrawDamage {
 protected:
  bool WindowLendsItsBuffer() const override { return true; }
};

INSTANTIATE_TEST_SUITE_P(Windows, FastDrawDamageTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "IntoTheWindowsBuffer" : "IntoAPlaneOfItsOwn";
                         });

// The sprite covers {1, 1, 3, 2} and then {5, 2, 7, 3}; the rectangle around both is {1, 1, 7, 3}.
// At (7, 3) it is cut at the edge to {7, 3, 8, 4}, which joined with its last place gives {5, 2,
// 8, 4}.
TEST_P(FastDrawDamageTest, AnUnchangedFramePresentsNothingAndAChangeOnlyItsRectangle) {
  Frame(1, 1);
  EXPECT_EQ((std::vector<Rects>{{{0, 0, 8, 4}}}), Presented()) << "the first frame, whole";
  Frame(1, 1);
  Frame(1, 1);
  EXPECT_TRUE(Presented().empty());
  Frame(5, 2);
  EXPECT_EQ((std::vector<Rects>{{{1, 1, 7, 3}}}), Presented()) << "where it was and where it is";
  Frame(7, 3);  // half of it beyond the edge
  EXPECT_EQ((std::vector<Rects>{{{5, 2, 8, 4}}}), Presented());
  EXPECT_EQ((Picture{"........", "........", "........", ".......r"}), Shown());
}

TEST_P(FastDrawDamageTest, WhatLosesTheWindowsPixelsHasTheNextFramePresentedWhole) {
  struct Case {
    const char* what;
    std::function<void(CScriptedPlatform&)> lose;
  };
  const Case cases[] = {{"uncovered", [](CScriptedPlatform& p) { p.Expose(); }},
                        {"restored", [](CScriptedPlatform& p) { p.Restore(); }}};
  // The same picture is drawn throughout, so any later present can come from the lost pixels
  // alone.
  Frame(2, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Presented();
    c.lose(platform);
    fixture.PumpMessages();
    Frame(2, 1);
    EXPECT_EQ((std::vector<Rects>{{{0, 0, 8, 4}}}), Presented());
    EXPECT_EQ((Picture{"........", "..rg....", "........", "........"}), Shown());
  }
}

TEST_P(FastDrawDamageTest, FramesNotShownAreShownWithTheNextPresentThatShows) {
  Frame(0, 0);
  // Minimised: drawn, not shown.
  platform.Minimise();
  fixture.PumpMessages();
  Frame(3, 0);
  Frame(3, 2);
  // The one present is that of the first frame; the two drawn while minimised added none.
  EXPECT_EQ(1u, Presented().size());
  platform.Restore();
  fixture.PumpMessages();
  // Equal to the frame drawn last, so comparing with that frame alone would present nothing. What
  // was never shown has to be remembered as well.
  Frame(3, 2);
  EXPECT_EQ((Picture{"........", "........", "...rg...", "........"}), Shown());
  // Activated: the first present only pumps; the next shows what it left out.
  Presented();
  platform.SetKeyboardFocus(true);
  fixture.PumpMessages();
  Frame(6, 0);
  EXPECT_TRUE(Presented().empty());
  // Again an unchanged frame: it has to show what the present that only pumped left out.
  Frame(6, 0);
  EXPECT_EQ((Picture{"......rg", "........", "........", "........"}), Shown());
}

TEST_P(FastDrawDamageTest, APartPresentsWhatChangedInItAndTheRestFollowsLater) {
  Frame(0, 0);
  Presented();
  const KitRect left{0, 0, 4, 4};
  // The change spans {0, 0, 7, 4}, and cut to the part it is {0, 0, 4, 4}. The old sprite is
  // erased on screen, while the new one lies right of the part and stays unshown.
  Frame(5, 3, &left);  // the sprite leaves (0, 0) for (5, 3)
  EXPECT_EQ((std::vector<Rects>{{{0, 0, 4, 4}}}), Presented());
  EXPECT_EQ((Picture{"........", "........", "........", "........"}), Shown());
  Frame(5, 3);  // unchanged, but (5, 3) was never shown
  EXPECT_EQ((Picture{"........", "........", "........", ".....rg."}), Shown());
}

// Parts of planes of other sizes left unshown add no rectangles to the whole new plane's present.
TEST_P(FastDrawDamageTest, ANewSizeIsPresentedWholeAsOneRectangle) {
  const KitRect corner{0, 0, 4, 4};
  // Presenting just the corner leaves the rest of this plane pending when the size changes. The
  // same is done at 200 x 100, so leftovers of two sizes could reach the last plane.
  Frame(0, 0, &corner);
  display.ApplyDisplaySettings(false, 200, 100, 0);
  fixture.PumpMessages();
  Frame(0, 0, &corner);
  Frame(0, 0, &corner);
  display.ApplyDisplaySettings(false, 300, 50, 0);
  fixture.PumpMessages();
  Presented();
  Frame(0, 0);
  Frame(0, 0);
  // One present for two frames: the first shows the whole new plane, and the second changes
  // nothing.
  EXPECT_EQ((std::vector<Rects>{{{0, 0, 300, 50}}}), Presented());
}

TEST_F(FastDrawLentDamageTest, ARenewedWindowBufferIsDrawnWholeIntoTheNewOne) {
  Frame(1, 1);
  platform.RenewWindowBuffer();
  // This frame is lost with the old buffer, so its present is discarded below and the next frame
  // must be drawn and presented whole, although the sprite has not moved.
  Frame(1, 1);  // the frame goes with the old buffer
  Presented();
  Frame(1, 1);
  EXPECT_EQ((std::vector<Rects>{{{0, 0, 8, 4}}}), Presented());
  EXPECT_EQ((Picture{"........", ".rg.....", "........", "........"}), Shown());
  // The back plane is checked besides the screen, to show that the new buffer itself holds the
  // full picture.
  EXPECT_EQ((Picture{"........", ".rg.....", "........", "........"}),
            PictureOf(*display.GetBackPlane()));
}

}  // namespace
