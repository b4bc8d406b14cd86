// Page-peel scene: drawing, checked pixel by pixel on an off-screen back plane.
#include <climits>
#include <string>
#include <vector>

#include "scene_fixture.h"

using namespace scene_art;

namespace {

struct Probe {
  int32_t x;
  int32_t y;
  uint32_t rgb;
};

}  // namespace

class ScenePaintTest : public SceneFixture {
 protected:
  // A strip image whose every pixel names its own coordinates, so a drawn pixel tells exactly
  // which source pixel it came from. Pixel (0, 0), the transparent colour, is the only 0x000000.
  static uint32_t Coded(int32_t x, int32_t y) {
    return static_cast<uint32_t>(x) << 12 | static_cast<uint32_t>(y);
  }
  static TestImage CodedImage(int32_t width, int32_t height) {
    TestImage image(width, height, 0);
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) image.Set(x, y, Coded(x, y));
    return image;
  }

  // Checks that the back plane shows source rectangle `source` of a coded image at `at`, and
  // that the pixels just outside that rectangle on the right and below are not from it.
  void ExpectCodedRect(KitPoint at, KitRect source) {
    const int32_t w = source.right - source.left;
    const int32_t h = source.bottom - source.top;
    for (const auto& [dx, dy] : std::vector<std::pair<int32_t, int32_t>>{
             {1, 0}, {0, 1}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, h / 3}}) {
      EXPECT_EQ(Pixel(at.x + dx, at.y + dy), Coded(source.left + dx, source.top + dy))
          << "at offset (" << dx << ", " << dy << ")";
    }
    EXPECT_EQ(Pixel(at.x + w, at.y), kBase);
    EXPECT_EQ(Pixel(at.x, at.y + h), kBase);
  }
};

// Each image layer is placed 10 pixels right and below the one under it, so the point inside
// each layer's top-left corner shows that layer only if it covers the one beneath.
TEST_F(ScenePaintTest, ImageLayersCoverEachOtherInOrder) {
  StartScene();
  scene->EyeCounter.SetCount(1);
  scene->MouseX = 600;
  scene->MouseY = 400;
  PaintScene();

  EXPECT_EQ(Pixel(0, 0), kKey) << "the base picture is copied opaque, pixel (0, 0) included";
  EXPECT_EQ(Pixel(5, 5), kBase);
  EXPECT_EQ(Pixel(15, 15), kLc);
  EXPECT_EQ(Pixel(25, 25), kEye[0]);
  EXPECT_EQ(Pixel(35, 35), kSheet[0]);
  EXPECT_EQ(Pixel(10, 10), kBase) << "the Lc image's key pixel is transparent";
  EXPECT_EQ(Pixel(30, 30), kEye[0]) << "the sheet's key pixel is transparent";
}

// Mouse (100, 100), grabbing: the hand covers (100, 84)-(131, 115); the second hand, offset by
// LeftX - RightX = 26, covers (110, 100)-(141, 131); the hint at (105, 95) covers (105, 95)-(136,
// 126); the sheet, moved to (90, 90), covers (90, 90)-(130, 130).
TEST_F(ScenePaintTest, CursorLayersCoverEachOtherInOrder) {
  Set("UsMekuriDestX", "90");
  Set("UsMekuriDestY", "90");
  StartScene();
  scene->SceneState.HandState = MekuriHandState::Grabbing;
  scene->SceneState.DragIndex = 2;
  scene->SceneState.KeyFrames[2].LeftX = 276;
  scene->SceneState.KeyFrames[2].RightX = 250;
  scene->SceneState.KeyFrames[3].RightX = 105;
  scene->SceneState.KeyFrames[3].RightY = 95;
  scene->CurrentKeyFrame = &scene->SceneState.KeyFrames[3];
  scene->SceneState.HintShown = true;
  scene->HintTimer.RestartTimer();
  scene->MouseX = 100;
  scene->MouseY = 100;
  PaintScene();

  EXPECT_EQ(Pixel(112, 102), Cell(2, 1)) << "hand over hint and second hand";
  EXPECT_EQ(Pixel(132, 102), Cell(2, 0)) << "hint over second hand";
  EXPECT_EQ(Pixel(120, 128), Cell(3, 1)) << "second hand over sheet";
  EXPECT_EQ(Pixel(95, 128), kSheet[0]);
}

// One image at a time is missing, unreadable or unnamed: only its layer is gone.
TEST_F(ScenePaintTest, AnImageThatDoesNotLoadDrawsNothingWhileTheRestDraws) {
  struct Case {
    const char* what;
    const char* file;      // removed or overwritten, when set
    bool garbage;          // overwritten with bytes that are no image instead of removed
    const char* unsetKey;  // name key left out, when set
    std::vector<Probe> probes;
  };
  // Probes: base (5, 5), Lc (15, 15), eye (25, 25), sheet (35, 35), hand at the mouse (60, 60).
  const std::vector<Case> cases = {
      {"base missing", "Resource/Demo_Base.bmp", false, nullptr,
       {{5, 5, 0}, {15, 15, kLc}, {25, 25, kEye[0]}, {35, 35, kSheet[0]}, {65, 65, Cell(0, 1)}}},
      {"Lc missing", "Resource/Lc.bmp", false, nullptr,
       {{5, 5, kBase}, {15, 15, kBase}, {25, 25, kEye[0]}, {35, 35, kSheet[0]}}},
      {"Lc not named", nullptr, false, "LcName", {{15, 15, kBase}, {25, 25, kEye[0]}}},
      {"eye strip no image", "Resource/Face.bmp", true, nullptr,
       {{15, 15, kLc}, {25, 25, kLc}, {35, 35, kSheet[0]}}},
      {"sheet missing", "Resource/Sheet.bmp", false, nullptr,
       {{25, 25, kEye[0]}, {35, 35, kEye[0]}, {65, 65, Cell(0, 1)}}},
      {"cursor sheet no image", "Resource/Cur_Get.bmp", true, nullptr,
       {{35, 35, kSheet[0]}, {65, 65, kSheet[0]}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteDefaultArt();
    if (c.file != nullptr && c.garbage) folder.WriteText(c.file, "not an image at all");
    if (c.file != nullptr && !c.garbage) folder.Remove(c.file);
    SettingsEntries saved = settings;
    if (c.unsetKey != nullptr) Unset(c.unsetKey);
    StartScene();
    settings = saved;
    scene->EyeCounter.SetCount(1);
    scene->MouseX = 60;
    scene->MouseY = 60;
    PaintScene();
    for (const Probe& p : c.probes)
      EXPECT_EQ(Pixel(p.x, p.y), p.rgb) << "at (" << p.x << ", " << p.y << ")";
  }
}

TEST_F(ScenePaintTest, SheetFrameComesFromTheRowOfTheShownFrame) {
  folder.WriteBmp("Resource/Sheet.bmp", CodedImage(200, 450));
  Set("UsMekuriWidth", "200");
  Set("UsMekuriHeight", "150");
  StartScene();
  scene->MouseX = 600;
  scene->MouseY = 400;
  for (int32_t shown = 1; shown <= 3; ++shown) {
    SCOPED_TRACE(shown);
    scene->SceneState.ShownFrame = shown;
    PaintScene();
    ExpectCodedRect({30, 30}, {0, 150 * (shown - 1), 200, 150 * shown});
  }
}

TEST_F(ScenePaintTest, EyeValuesOneToThreeDrawTheRowsOfTheEyeStripAndZeroDrawsNone) {
  folder.WriteBmp("Resource/Face.bmp", CodedImage(50, 150));
  StartScene();
  scene->MouseX = 600;
  scene->MouseY = 400;
  for (int32_t value = 1; value <= 3; ++value) {
    SCOPED_TRACE(value);
    scene->EyeCounter.SetCount(value);
    PaintScene();
    // The sheet lies over the eye frame from (30, 30); check the part left of and above it.
    const int32_t top = 50 * (value - 1);
    EXPECT_EQ(Pixel(21, 20), Coded(1, top));
    EXPECT_EQ(Pixel(29, 69), Coded(9, top + 49));
    EXPECT_EQ(Pixel(69, 29), Coded(49, top + 9));
    EXPECT_EQ(Pixel(70, 29), kBase);
    EXPECT_EQ(Pixel(29, 70), kBase);
  }
  scene->EyeCounter.SetCount(0);
  PaintScene();
  EXPECT_EQ(Pixel(25, 25), kLc);
}

// A frame row the strip does not have draws nothing; one that reaches past it is cut to it.
TEST_F(ScenePaintTest, SheetFrameIsCutToTheStrip) {
  StartScene();
  scene->MouseX = 600;
  scene->MouseY = 400;
  scene->SceneState.ShownFrame = 4;  // rows 0 to 2 only
  PaintScene();
  EXPECT_EQ(Pixel(35, 35), kLc);

  Set("UsMekuriHeight", "100");  // row 1 is (0, 100)-(40, 200) of a 120-high strip
  StartScene();
  scene->MouseX = 600;
  scene->MouseY = 400;
  scene->SceneState.ShownFrame = 2;
  PaintScene();
  EXPECT_EQ(Pixel(35, 30), kSheet[2]);
  EXPECT_EQ(Pixel(35, 49), kSheet[2]);
  EXPECT_EQ(Pixel(35, 50), kLc);
}

TEST_F(ScenePaintTest, HandLookPicksItsCellAndRaisesTheGrabbingHands) {
  struct Case {
    MekuriHandState hand;
    KitPoint topLeft;  // for the mouse at (300, 300)
  };
  for (const Case& c : {Case{MekuriHandState::Open, {300, 300}},
                        Case{MekuriHandState::OverCorner, {300, 284}},
                        Case{MekuriHandState::Grabbing, {300, 284}}}) {
    const int32_t column = static_cast<int32_t>(c.hand);
    SCOPED_TRACE(column);
    Set("Grip", "0");
    StartScene();
    scene->SceneState.HandState = c.hand;
    scene->MouseX = 300;
    scene->MouseY = 300;
    PaintScene();
    const uint32_t cell = Cell(column, 1);
    EXPECT_EQ(Pixel(c.topLeft.x, c.topLeft.y), cell);
    EXPECT_EQ(Pixel(c.topLeft.x + 30, c.topLeft.y + 30), cell);
    // 31 x 31: the cell's last row and column are not drawn.
    EXPECT_EQ(Pixel(c.topLeft.x + 31, c.topLeft.y + 15), kBase);
    EXPECT_EQ(Pixel(c.topLeft.x + 15, c.topLeft.y + 31), kBase);
    EXPECT_EQ(Pixel(c.topLeft.x - 1, c.topLeft.y), kBase);
    EXPECT_EQ(Pixel(c.topLeft.x, c.topLeft.y - 1), kBase);
  }
}

TEST_F(ScenePaintTest, SecondHandIsOffsetByTheDragEntryAndNotRaised) {
  StartScene();
  scene->SceneState.HandState = MekuriHandState::Grabbing;
  scene->SceneState.DragIndex = 2;
  scene->SceneState.KeyFrames[2].LeftX = 100;
  scene->SceneState.KeyFrames[2].RightX = 300;
  scene->MouseX = 400;
  scene->MouseY = 250;
  PaintScene();
  const uint32_t second = Cell(3, 1);
  EXPECT_EQ(Pixel(184, 250), second);
  EXPECT_EQ(Pixel(214, 280), second);
  EXPECT_EQ(Pixel(183, 250), kBase);
  EXPECT_EQ(Pixel(184, 249), kBase);
  EXPECT_EQ(Pixel(215, 265), kBase);
  EXPECT_EQ(Pixel(200, 281), kBase);
}

TEST_F(ScenePaintTest, SecondHandNeedsTheGrabbingHandAndANonZeroGrip) {
  struct Case {
    MekuriHandState hand;
    const char* grip;  // nullptr: key missing
    bool drawn;
  };
  constexpr MekuriHandState kGrabbing = MekuriHandState::Grabbing;
  const Case cases[] = {
      {kGrabbing, "1", true},   {kGrabbing, "-7", true},
      {kGrabbing, "0", false},  {kGrabbing, nullptr, false},
      {kGrabbing, "x", false},  {MekuriHandState::OverCorner, "1", false},
      {MekuriHandState::Open, "1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int32_t>(c.hand)) + " grip " +
                 (c.grip ? c.grip : "missing"));
    Unset("Grip");
    if (c.grip != nullptr) Set("Grip", c.grip);
    StartScene();
    scene->SceneState.HandState = c.hand;
    scene->MouseX = 400;
    scene->MouseY = 250;
    PaintScene();
    // Entry 1 has LeftX - RightX = -20: the second hand's top-left is (364, 250).
    EXPECT_EQ(Pixel(370, 270), c.drawn ? Cell(3, 1) : kBase);
  }
}

TEST_F(ScenePaintTest, GrabHintShowsBelow500MsAndEndsOnTheFirstFrameAtOrAfter) {
  StartScene();
  scene->CurrentKeyFrame = &scene->SceneState.KeyFrames[0];  // corner (200, 200)
  scene->MouseX = 600;
  scene->MouseY = 400;
  scene->SceneState.HintShown = true;
  scene->HintTimer.RestartTimer();
  const uint32_t hint = Cell(2, 0);

  PaintScene();
  EXPECT_EQ(Pixel(200, 200), hint);
  EXPECT_EQ(Pixel(230, 230), hint);
  EXPECT_EQ(Pixel(231, 231), kBase);

  clock.Advance(499);
  PaintScene();
  EXPECT_EQ(Pixel(200, 200), hint);
  EXPECT_TRUE(scene->SceneState.HintShown);

  clock.Advance(1);
  PaintScene();
  EXPECT_EQ(Pixel(200, 200), kBase);
  EXPECT_FALSE(scene->SceneState.HintShown);

  // Once ended it stays ended, even when the stopwatch later wraps back below 500.
  clock.Advance(0xFFFFFFFFu - 399);  // the stopwatch now reads 100
  PaintScene();
  EXPECT_EQ(Pixel(200, 200), kBase);
}

TEST_F(ScenePaintTest, HandIsCutAtEveryEdgeOfTheBackPlane) {
  struct Case {
    KitPoint mouse;
    Probe inside;   // a pixel of the hand that lands on the plane
    Probe outside;  // a neighbouring pixel the hand does not reach
  };
  const uint32_t hand = Cell(0, 1);
  const Case cases[] = {
      {{-10, -5}, {20, 25, hand}, {21, 5, kBase}},
      {{-30, 100}, {0, 100, hand}, {1, 100, kBase}},
      {{620, 470}, {639, 479, hand}, {619, 470, kBase}},
      {{100, -30}, {100, 0, hand}, {100, 1, kBase}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mouse.x) + ", " + std::to_string(c.mouse.y));
    StartScene();
    scene->MouseX = c.mouse.x;
    scene->MouseY = c.mouse.y;
    PaintScene();
    EXPECT_EQ(Pixel(c.inside.x, c.inside.y), c.inside.rgb);
    EXPECT_EQ(Pixel(c.outside.x, c.outside.y), c.outside.rgb);
  }
}

// Positions and frame sizes anywhere in int32 wrap instead of overflowing (UBSan watches), and a
// layer that lands off the plane draws nothing.
TEST_F(ScenePaintTest, ExtremePositionsAndSizesDrawNothingOffThePlane) {
  const std::string extremes[] = {std::to_string(INT_MIN), std::to_string(INT_MAX)};
  for (const std::string& value : extremes) {
    SCOPED_TRACE(value);
    for (const char* key : {"LcDestX", "UsEyeDestY", "UsEyeHeight", "UsMekuriDestX",
                            "UsMekuriHeight", "UsMekuriWidth"})
      Set(key, value);
    StartScene();
    scene->EyeCounter.SetCount(3);
    scene->SceneState.ShownFrame = 3;
    scene->SceneState.HandState = MekuriHandState::Grabbing;
    scene->SceneState.KeyFrames[1].LeftX = INT_MIN;
    scene->SceneState.KeyFrames[1].RightX = INT_MAX;
    scene->MouseX = INT_MIN;
    scene->MouseY = INT_MIN;
    PaintScene();
    EXPECT_EQ(Pixel(15, 15), kBase);
    EXPECT_EQ(Pixel(35, 35), kBase);
  }
}
