// Page-peel scene: the maker, construction and Start.
#include <string>

#include "kit/base/mersenne_random.h"
#include "scene/mekuri_scene_maker.h"
#include "scene_fixture.h"

using namespace scene_art;

// Adds numbered key frames to the fixture, so that a value read from the wrong frame or into the
// wrong field is noticed.
class SceneStartTest : public SceneFixture {
 protected:
  // Key-frame keys for frames 0 to 12, every field distinct: field f of frame n is 100 * n + f.
  void WriteKeyFramesZeroToTwelve(const std::string& count) {
    // Replaces the fixture's whole settings, image names included, so call it before StartScene.
    // Mekuri3LeftY, field 3 of frame 3, becomes 303.
    settings = {{"MekuriCount", count}};
    const char* fields[] = {"SrcX", "SrcY", "LeftX", "LeftY", "RightX", "RightY"};
    for (int n = 0; n <= 12; ++n)
      for (int f = 0; f < 6; ++f)
        Set("Mekuri" + std::to_string(n) + fields[f], std::to_string(100 * n + f));
  }
  // The values stand in the order in which MekuriKeyFrame declares its fields.
  static MekuriKeyFrame Expected(int n) {
    return {100 * n, 100 * n + 1, 100 * n + 2, 100 * n + 3, 100 * n + 4, 100 * n + 5};
  }
  // A field added to MekuriKeyFrame must be compared here too, or a wrong value in it goes
  // unnoticed.
  static bool Same(const MekuriKeyFrame& a, const MekuriKeyFrame& b) {
    return a.SrcX == b.SrcX && a.SrcY == b.SrcY && a.LeftX == b.LeftX && a.LeftY == b.LeftY &&
           a.RightX == b.RightX && a.RightY == b.RightY;
  }
};

TEST_F(SceneStartTest, MakerMakesScenesZeroOnlyWithItsFrameAndAsTheirOnlyOwner) {
  auto* frame = reinterpret_cast<CMekuriFrame*>(0x1000);  // only carried, never used here
  CMekuriSceneMaker maker(frame);
  CRefPtr<CSceneNode> made = maker.MakeScene(0);
  ASSERT_FALSE(made.IsEmpty());
  // A count of 1 shows that the maker keeps no reference of its own.
  EXPECT_EQ(made.OwnerCount(), 1);
  auto* scene = dynamic_cast<CMekuriScene*>(made.Get());
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Frame, frame);
  EXPECT_FALSE(scene->BasePlane->HasImage()) << "nothing is loaded before Start";
  // The bare pointer scene dangles from here on.
  made.Release();  // destroys the scene with its planes (LSan checks)

  EXPECT_TRUE(maker.MakeScene(1).IsEmpty());
  EXPECT_TRUE(maker.MakeScene(-1).IsEmpty());
}

TEST_F(SceneStartTest, PlanesNeedAPlaneFactoryOnTheThread) {
  // The fixture has already installed a factory on this thread; this inner scope puts none in its
  // place for the rest of the test.
  CPlaneFactoryScope none(nullptr);
  CMekuriSceneMaker maker(nullptr);
  EXPECT_THROW(maker.MakeScene(0), CRuntimeException);
}

TEST_F(SceneStartTest, StartLoadsTheImagesAndSetsTheFirstState) {
  // Moves the clock from 1000 to 13345, so a timer or seed that took a fixed value or an earlier
  // reading would not match below.
  clock.Advance(12345);
  StartScene();
  EXPECT_EQ(scene->BasePlane->GetWidth(), kBackWidth);
  EXPECT_EQ(scene->LcPlane->GetWidth(), 60);
  EXPECT_EQ(scene->SheetPlane->GetHeight(), 120);
  EXPECT_EQ(scene->FacePlane->GetHeight(), 150);
  EXPECT_EQ(scene->CursorPlane->GetWidth(), 128);
  EXPECT_EQ(scene->CursorPlane->SurfaceOf()->GetTransparentColor(), kKey);

  const MekuriSceneState& s = scene->SceneState;
  EXPECT_EQ(s.HandState, MekuriHandState::Open);
  EXPECT_FALSE(s.HintShown);
  EXPECT_EQ(s.EyeWait, 5000u);
  EXPECT_EQ(s.ShownFrame, 1);
  EXPECT_EQ(s.DragIndex, 1);
  // Four key frames are loaded, so the last index is 3.
  EXPECT_EQ(s.LastFrame, 3);
  EXPECT_EQ(scene->EyeState, MekuriEyeState::Open);
  EXPECT_EQ(scene->DragState, MekuriDragState::BackToRest);

  EXPECT_EQ(scene->EyeCounter.GetCount(), 0);
  EXPECT_EQ(scene->EyeCounter.GetStart(), 0);
  EXPECT_EQ(scene->EyeCounter.GetEnd(), 2);
  EXPECT_EQ(scene->EyeCounter.GetStep(), 1);

  EXPECT_EQ(scene->EyeTimer.GetStartMs(), clock.NowMs());
  EXPECT_EQ(scene->HintTimer.GetStartMs(), clock.NowMs());
  // A twin generator seeded from the same reading; the fake clock stands still between Start and
  // here. The state words are compared first because drawing a number changes the state.
  CMersenneRandom seeded;
  seeded.SeedRandom(clock.NowMs());
  EXPECT_EQ(scene->BlinkRandom.StateWords(), seeded.StateWords())
      << "seeded with the tick count";
  EXPECT_EQ(scene->BlinkRandom.NextRandom(), seeded.NextRandom());
}

TEST_F(SceneStartTest, StartSwitchesTheSettingsToMekuriIni) {
  // size_x exists only in this file, while LcDestX is in both with different values, so the two
  // checks tell a replaced store from a merged or unchanged one.
  folder.WriteSettings("Resource/config.ini", {{"size_x", "640"}, {"LcDestX", "99"}});
  SelectConfigFile("Resource/config.ini");
  StartScene();
  EXPECT_EQ(GetConfigInt("size_x", 0), 0) << "the keys of config.ini are gone";
  EXPECT_EQ(GetConfigInt("LcDestX", 0), 10);
}

TEST_F(SceneStartTest, WithoutMekuriIniTheSceneStartsWithNoImagesAndNoKeyFrames) {
  folder.WriteSettings("Resource/config.ini", {{"size_x", "640"}});
  SelectConfigFile("Resource/config.ini");
  folder.Remove("Resource/Mekuri.ini");
  // The scene is made by hand because StartScene would write Mekuri.ini again.
  scene = std::make_unique<CMekuriScene>();
  scene->Start();
  EXPECT_EQ(GetConfigInt("size_x", 0), 640) << "config.ini's keys remain";
  // The base picture loads even though no setting names it; the three images below get their names
  // from the settings and so stay empty.
  EXPECT_TRUE(scene->BasePlane->HasImage());
  EXPECT_FALSE(scene->LcPlane->HasImage());
  EXPECT_FALSE(scene->SheetPlane->HasImage());
  EXPECT_FALSE(scene->FacePlane->HasImage());
  EXPECT_EQ(scene->SceneState.LastFrame, -1);
  for (const MekuriKeyFrame& entry : scene->SceneState.KeyFrames)
    EXPECT_TRUE(Same(entry, MekuriKeyFrame{}));
}

// At most ten key frames are read, none for a count of 0 or less, and key frame 0 never.
TEST_F(SceneStartTest, KeyFramesAreReadUpToTheCountAndTheTableSize) {
  struct Case {
    const char* count;
    int loaded;
    int32_t lastFrame;
  };
  // LastFrame is the count, limited to 0 to 10, minus 1: a count of 12 loads ten frames and gives
  // 9, and 0 gives -1. The text "none" is no number and counts as 0.
  const Case cases[] = {{"4", 4, 3},   {"7", 7, 6},    {"10", 10, 9},  {"11", 10, 9},
                        {"12", 10, 9}, {"3", 3, 2},    {"1", 1, 0},    {"0", 0, -1},
                        {"-1", 0, -1}, {"-2147483648", 0, -1}, {"2147483647", 10, 9},
                        {"none", 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    WriteKeyFramesZeroToTwelve(c.count);
    StartScene();
    EXPECT_EQ(scene->SceneState.LastFrame, c.lastFrame);
    for (int k = 0; k < kMekuriKeyFrameSlots; ++k) {
      // Table entry k holds key frame k + 1, so entry 0 must read 100 to 105; the values 0 to 5
      // would mean that frame 0 was read. Entries past the loaded ones must be all zero.
      const MekuriKeyFrame expected = k < c.loaded ? Expected(k + 1) : MekuriKeyFrame{};
      EXPECT_TRUE(Same(scene->SceneState.KeyFrames[k], expected)) << "entry " << k;
    }
  }
}

TEST_F(SceneStartTest, AMissingKeyFrameFieldIsZeroAndTheOthersAreRead) {
  Unset("Mekuri3RightY");
  // Set adds a second entry after the default 230. The later one counts, and as it is no number
  // the field reads as 0.
  Set("Mekuri2LeftX", "twelve");
  StartScene();
  EXPECT_EQ(scene->SceneState.KeyFrames[2].RightX, 300);
  EXPECT_EQ(scene->SceneState.KeyFrames[2].RightY, 0);
  EXPECT_EQ(scene->SceneState.KeyFrames[1].LeftX, 0);
  EXPECT_EQ(scene->SceneState.KeyFrames[1].RightX, 250);
}

// The first frame is drawn with sheet frame 1, no eye frame, no hint and the open hand.
TEST_F(SceneStartTest, FirstPaintAfterStartShowsTheSheetAtRest) {
  StartScene();
  scene->MouseX = 200;
  scene->MouseY = 200;
  PaintScene();
  EXPECT_EQ(Pixel(35, 35), kSheet[0]);
  // The eye frame would cover this point; the Lc colour shows that a count of 0 draws no eye.
  EXPECT_EQ(Pixel(25, 25), kLc);
  EXPECT_EQ(Pixel(205, 205), Cell(0, 1));
  // The open hand starts exactly at the mouse. A raised one would begin at y 184 and cover this
  // pixel.
  EXPECT_EQ(Pixel(200, 199), kBase);
}
