// Page-peel scene: the drag state machine and the cursor box, on a real frame under the scripted
// platform (scripted mouse, recorded ClientToScreen and ClipCursor).
#include <climits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "scene_drag_fixture.h"

using namespace scene_art;

namespace {

struct Expect {
  int32_t dragIndex;
  int32_t shownFrame;
};

}  // namespace

class SceneDragTest : public SceneDragFixture {
 protected:
  // Grabs the rest corner and returns with the drag on.
  void Grab() {
    MoveTo(Corner(0).x, Corner(0).y);
    Update();
    Press();
    Update();
    ASSERT_EQ(scene->DragState, MekuriDragState::Dragging);
  }
  // Puts the corners of entries 1 to 10 on a diagonal 20 pixels apart, from (100, 100).
  void CornersOnADiagonal() {
    for (int n = 1; n <= 10; ++n) {
      Set("Mekuri" + std::to_string(n) + "RightX", std::to_string(80 + 20 * n));
      Set("Mekuri" + std::to_string(n) + "RightY", std::to_string(80 + 20 * n));
    }
  }
  KitPoint Corner(int entry) const {
    return {scene->SceneState.KeyFrames[entry].RightX, scene->SceneState.KeyFrames[entry].RightY};
  }
  // The cursor box for drag index i on the diagonal: entries a - 1 and a + 1, in screen pixels.
  KitRect DiagonalBox(int32_t dragIndex) const {
    const int32_t a = dragIndex == 1 ? 2 : dragIndex;
    const KitPoint p = Corner(a - 1);
    const KitPoint q = Corner(a + 1);
    return ScreenRect(p.x, p.y, q.x, q.y);
  }
  void ExpectState(const Expect& e) {
    EXPECT_EQ(scene->SceneState.DragIndex, e.dragIndex);
    EXPECT_EQ(scene->SceneState.ShownFrame, e.shownFrame);
    EXPECT_EQ(scene->CurrentKeyFrame, &scene->SceneState.KeyFrames[e.shownFrame]);
  }
};

// Rest corner (100, 200): the square from (90, 190) to (110, 210), edges included.
TEST_F(SceneDragTest, PressInsideTheGrabSquareStartsADragAndOutsideShowsTheHint) {
  struct Case {
    KitPoint at;
    bool grabs;
  };
  const Case cases[] = {{{110, 190}, true},  {{90, 210}, true},   {{100, 200}, true},
                        {{111, 200}, false}, {{100, 211}, false}, {{89, 200}, false},
                        {{100, 189}, false}, {{111, 211}, false}};
  Set("Mekuri1RightX", "100");
  Set("Mekuri1RightY", "200");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
    StartScene();
    MoveTo(c.at.x, c.at.y);
    Update();  // back to rest
    Update();  // idle, no press
    EXPECT_EQ(scene->SceneState.HandState, c.grabs ? MekuriHandState::OverCorner : MekuriHandState::Open);
    ClearRecords();
    Press();
    Update();
    EXPECT_EQ(scene->DragState, c.grabs ? MekuriDragState::Dragging : MekuriDragState::Idle);
    EXPECT_EQ(scene->SceneState.HintShown, !c.grabs);
    if (c.grabs) {
      // Drag index 1: the box spans the corners of entries 1 and 3.
      EXPECT_EQ(ClipRecords(), (std::vector<std::optional<KitRect>>{ScreenRect(250, 220, 350, 260)}));
      EXPECT_EQ(scene->CurrentKeyFrame, &scene->SceneState.KeyFrames[1]);
      EXPECT_EQ(scene->SceneState.ShownFrame, 1) << "the first step comes on the next update";
    } else {
      EXPECT_TRUE(ClipRecords().empty());
    }
    Release();
    Update();
  }
}

TEST_F(SceneDragTest, NoDragStartsOnTheFirstUpdateOrWithoutANewPress) {
  StartScene();
  MoveTo(200, 200);
  Press();
  Update();  // back to rest: the mouse is not tested, and it reports no edge yet
  EXPECT_EQ(scene->DragState, MekuriDragState::Idle);
  EXPECT_EQ(scene->SceneState.HandState, MekuriHandState::Open) << "back to rest leaves the hand as it was";
  Update();  // the button is still down, but went down before
  EXPECT_EQ(scene->DragState, MekuriDragState::Idle);
  EXPECT_EQ(scene->SceneState.HandState, MekuriHandState::OverCorner);
  Release();
  Update();
  Press();
  Update();
  EXPECT_EQ(scene->DragState, MekuriDragState::Dragging);
}

// The pointer at (300, 300) and the corners of A, B and C (entries 1, 2, 3) 10 or 20 pixels from
// it, from drag index 2, shown frame 2, ten key frames.
TEST_F(SceneDragTest, NearestCornerDecidesAndTiesGoForward) {
  struct Case {
    const char* what;
    int32_t a, b, c;  // distances of the three corners
    Expect after;
  };
  const Case cases[] = {
      {"A nearest", 10, 20, 20, {1, 1}},     {"B nearest", 20, 10, 20, {2, 3}},
      {"C nearest", 20, 20, 10, {3, 3}},     {"A = B < C", 10, 10, 20, {3, 3}},
      {"A = C < B", 10, 20, 10, {3, 3}},     {"B = C < A", 20, 10, 10, {3, 3}},
      {"A = B = C", 10, 10, 10, {3, 3}},     {"A < B = C", 10, 30, 30, {1, 1}},
  };
  Set("MekuriCount", "10");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartScene();
    Grab();
    // A to the left, B below and C to the right of the pointer, so the box between A and C
    // holds the pointer.
    MekuriKeyFrame* k = scene->SceneState.KeyFrames;
    k[1].RightX = 300 - c.a;
    k[1].RightY = 300;
    k[2].RightX = 300;
    k[2].RightY = 300 + c.b;
    k[3].RightX = 300 + c.c;
    k[3].RightY = 300;
    scene->SceneState.DragIndex = 2;
    scene->SceneState.ShownFrame = 2;
    MoveTo(300, 300);
    Update();
    ExpectState(c.after);
    EXPECT_EQ(scene->SceneState.HandState, MekuriHandState::Grabbing);
    Release();
    Update();
  }
}

TEST_F(SceneDragTest, DragIndexesOneAndTwoCompareEntriesOneToThree) {
  CornersOnADiagonal();
  Set("MekuriCount", "10");
  for (const int32_t index : {1, 2}) {
    SCOPED_TRACE(index);
    StartScene();
    Grab();
    scene->SceneState.DragIndex = index;
    MoveTo(Corner(2).x, Corner(2).y);
    ClearRecords();
    Update();
    ExpectState({index, index + 1});  // a hold
    EXPECT_TRUE(ClipRecords().empty()) << "a hold never moves the box";
    Release();
    Update();
  }
}

TEST_F(SceneDragTest, ForwardStepsStopAtTheLastFrameAndSetTheBoxAgain) {
  CornersOnADiagonal();
  Set("MekuriCount", "10");  // LastFrame 9
  StartScene();
  Grab();
  scene->SceneState.DragIndex = 7;
  scene->SceneState.ShownFrame = 7;
  MoveTo(Corner(8).x, Corner(8).y);  // C of drag index 7 is entry 8
  ClearRecords();
  Update();
  ExpectState({8, 9});
  MoveTo(Corner(9).x, Corner(9).y);  // C of drag index 8 is entry 9
  Update();
  ExpectState({8, 9});
  EXPECT_EQ(ClipRecords(),
            (std::vector<std::optional<KitRect>>{DiagonalBox(8), DiagonalBox(8)}));
}

TEST_F(SceneDragTest, StepsBack) {
  CornersOnADiagonal();
  Set("MekuriCount", "10");
  StartScene();
  Grab();

  // From drag index 3, shown frame 4: A is entry 2.
  scene->SceneState.DragIndex = 3;
  scene->SceneState.ShownFrame = 4;
  MoveTo(Corner(2).x, Corner(2).y);
  ClearRecords();
  Update();
  ExpectState({2, 2});
  EXPECT_EQ(ClipRecords(), (std::vector<std::optional<KitRect>>{DiagonalBox(2)}));

  // From 2 to 1: A is entry 1, and the box for index 1 is the same as for 2.
  MoveTo(Corner(1).x, Corner(1).y);
  ClearRecords();
  Update();
  ExpectState({1, 1});
  EXPECT_EQ(ClipRecords(), (std::vector<std::optional<KitRect>>{DiagonalBox(2)}));

  // At 1 it stays, and the box is left alone.
  ClearRecords();
  Update();
  ExpectState({1, 1});
  EXPECT_TRUE(ClipRecords().empty());
}

// The box is converted corner by corner through ClientToScreen, with min and max per axis.
TEST_F(SceneDragTest, BoxSpansTheOuterCornersInScreenPixels) {
  Set("Mekuri2RightX", "400");
  Set("Mekuri2RightY", "90");
  Set("Mekuri4RightX", "150");
  Set("Mekuri4RightY", "300");
  Set("MekuriCount", "4");
  StartScene();
  MoveTo(200, 200);
  Update();
  ClearRecords();
  Press();
  Update();
  EXPECT_EQ(ClientToScreenCalls(), 2);
  EXPECT_EQ(ClipRecords(), (std::vector<std::optional<KitRect>>{ScreenRect(150, 90, 400, 300)}));
}

// Around a drag, frame by frame: what the update leaves and what the frame shows.
TEST_F(SceneDragTest, FramesAroundPressAndRelease) {
  CornersOnADiagonal();
  Set("Mekuri1RightX", "200");
  Set("Mekuri1RightY", "200");
  Set("MekuriCount", "10");
  StartScene();
  MoveTo(200, 200);
  UpdateAndPaint();
  UpdateAndPaint();

  Press();
  UpdateAndPaint();  // the press frame
  EXPECT_EQ(scene->DragState, MekuriDragState::Dragging);
  EXPECT_EQ(scene->SceneState.HandState, MekuriHandState::OverCorner);
  EXPECT_EQ(scene->SceneState.ShownFrame, 1);
  EXPECT_EQ(Pixel(200, 184), Cell(1, 1)) << "hand over the corner, raised";

  MoveTo(Corner(3).x, Corner(3).y);  // entry 3 is C of drag index 1
  UpdateAndPaint();  // first dragging step
  EXPECT_EQ(scene->SceneState.HandState, MekuriHandState::Grabbing);
  ExpectState({2, 2});
  EXPECT_EQ(Pixel(35, 35), kSheet[1]);
  EXPECT_EQ(Pixel(Corner(3).x, Corner(3).y - 16), Cell(2, 1));

  MoveTo(Corner(2).x, Corner(2).y);  // B of drag index 2: a hold
  ClearRecords();
  Release();
  UpdateAndPaint();  // the release frame still steps, with this frame's pointer
  EXPECT_EQ(scene->DragState, MekuriDragState::BackToRest);
  ExpectState({2, 3});
  EXPECT_EQ(ClipRecords(), (std::vector<std::optional<KitRect>>{std::nullopt}));
  EXPECT_EQ(Pixel(35, 35), kSheet[2]);
  EXPECT_EQ(Pixel(Corner(2).x, Corner(2).y - 16), Cell(2, 1));

  UpdateAndPaint();  // back to rest: frame 1, the grabbing hand once more
  EXPECT_EQ(scene->SceneState.ShownFrame, 1);
  EXPECT_EQ(scene->SceneState.DragIndex, 1);
  EXPECT_EQ(Pixel(35, 35), kSheet[0]);
  EXPECT_EQ(scene->SceneState.HandState, MekuriHandState::Grabbing);
  EXPECT_EQ(Pixel(Corner(2).x, Corner(2).y - 16), Cell(2, 1));

  UpdateAndPaint();  // idle again
  EXPECT_EQ(scene->SceneState.HandState, MekuriHandState::Open);
  EXPECT_EQ(Pixel(Corner(2).x + 5, Corner(2).y + 5), Cell(0, 1));
}

TEST_F(SceneDragTest, HintIsNotProlongedByPressesWhileShown) {
  StartScene();
  MoveTo(400, 400);
  UpdateAndPaint();
  Press();
  UpdateAndPaint();
  ASSERT_TRUE(scene->SceneState.HintShown);
  const uint32_t shownAt = scene->HintTimer.GetStartMs();
  EXPECT_EQ(Pixel(205, 205), Cell(2, 0)) << "the hint at the rest corner";

  clock.Advance(300);
  Release();
  UpdateAndPaint();
  Press();
  UpdateAndPaint();
  EXPECT_EQ(scene->HintTimer.GetStartMs(), shownAt);

  clock.Advance(200);
  Release();
  UpdateAndPaint();
  EXPECT_FALSE(scene->SceneState.HintShown);
  EXPECT_EQ(Pixel(205, 205), kBase);

  Press();
  UpdateAndPaint();
  EXPECT_TRUE(scene->SceneState.HintShown);
  EXPECT_EQ(scene->HintTimer.GetStartMs(), clock.NowMs());
  EXPECT_EQ(Pixel(205, 205), Cell(2, 0));
}

TEST_F(SceneDragTest, PressOnTheCornerStartsADragWhileTheHintIsShown) {
  StartScene();
  MoveTo(400, 400);
  Update();
  Press();
  Update();
  ASSERT_TRUE(scene->SceneState.HintShown);
  Release();
  MoveTo(200, 200);
  Update();
  Press();
  Update();
  EXPECT_EQ(scene->DragState, MekuriDragState::Dragging);
}

// With fewer than four key frames the drag would compare entries that were never loaded.
TEST_F(SceneDragTest, FewerThanFourKeyFramesShowTheHoverHandButNeverDrag) {
  for (const char* count : {"3", "2", "1"}) {
    SCOPED_TRACE(count);
    Set("MekuriCount", count);
    StartScene();
    MoveTo(200, 200);
    Update();
    ClearRecords();
    Press();
    Update();
    EXPECT_EQ(scene->SceneState.HandState, MekuriHandState::OverCorner);
    EXPECT_EQ(scene->DragState, MekuriDragState::Idle);
    EXPECT_FALSE(scene->SceneState.HintShown);
    EXPECT_TRUE(ClipRecords().empty());
    Release();
    Update();
  }
}

// Corners 40000 and 50000 pixels away: 32-bit squares would make the farther one look nearer.
TEST_F(SceneDragTest, FarCornersCompareExactly) {
  Set("MekuriCount", "10");
  StartScene();
  Grab();
  MekuriKeyFrame* k = scene->SceneState.KeyFrames;
  k[1] = {0, 0, 0, 0, 300 - 40000, 300};
  k[2] = {0, 0, 0, 0, 300, 300 + 50000};
  k[3] = {0, 0, 0, 0, 300 + 50001, 300};
  scene->SceneState.DragIndex = 2;
  scene->SceneState.ShownFrame = 2;
  MoveTo(300, 300);
  Update();
  ExpectState({1, 1});
}

TEST_F(SceneDragTest, EndingTheSceneDuringADragFreesTheCursor) {
  StartScene();
  Grab();
  ClearRecords();
  scene.reset();
  EXPECT_EQ(ClipRecords(), (std::vector<std::optional<KitRect>>{std::nullopt}));

  StartScene();
  MoveTo(200, 200);
  Update();
  ClearRecords();
  scene.reset();
  EXPECT_TRUE(ClipRecords().empty()) << "an idle scene leaves the cursor alone";
}

// Every count from -1 to 12, 2000 frames of a random drag that keeps coming back to the corner:
// the drag never leaves the table's loaded entries (UBSan checks the indexes too).
TEST_F(SceneDragTest, RandomDragStaysInsideTheLoadedKeyFrames) {
  for (int n = 1; n <= 12; ++n) {
    Set("Mekuri" + std::to_string(n) + "RightX", std::to_string(200 + 30 * (n - 1)));
    Set("Mekuri" + std::to_string(n) + "RightY", std::to_string(200 + 10 * (n - 1)));
  }
  for (int32_t count = -1; count <= 12; ++count) {
    SCOPED_TRACE(count);
    Set("MekuriCount", std::to_string(count));
    StartScene();
    std::mt19937 random(static_cast<uint32_t>(count + 100));
    const int32_t loaded = std::clamp(count, 0, 10);
    bool everDragged = false;
    bool down = false;
    for (int frame = 0; frame < 2000; ++frame) {
      const uint32_t roll = random() % 100;
      if (roll < 10) {
        MoveTo(200 + static_cast<int32_t>(random() % 21) - 10,
               200 + static_cast<int32_t>(random() % 21) - 10);
      } else {
        MoveTo(static_cast<int32_t>(random() % 640), static_cast<int32_t>(random() % 480));
      }
      if (roll % 7 == 0) {
        down ? Release() : Press();
        down = !down;
      }
      UpdateAndPaint();
      const MekuriSceneState& s = scene->SceneState;
      const ptrdiff_t current = scene->CurrentKeyFrame - s.KeyFrames;
      ASSERT_GE(current, 0);
      ASSERT_LE(current, std::max(loaded - 1, 0));
      if (scene->DragState == MekuriDragState::Dragging) {
        everDragged = true;
        ASSERT_GE(loaded, 4);
        ASSERT_GE(s.DragIndex, 1);
        ASSERT_LE(s.DragIndex, s.LastFrame - 1);
        ASSERT_GE(s.ShownFrame, 1);
        ASSERT_LE(s.ShownFrame, s.LastFrame);
      } else if (scene->DragState == MekuriDragState::Idle) {
        ASSERT_EQ(s.ShownFrame, 1);
        ASSERT_EQ(current, 0);
      }
    }
    EXPECT_EQ(everDragged, loaded >= 4);
    if (down) Release();
    Update();
  }
}
