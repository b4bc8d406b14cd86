// Application shell: tests of CSceneFader, the scene drawer.
#include "shell/scene_fader.h"

#include <gtest/gtest.h>

#include "kit/base/kit_exceptions.h"
#include "probe_scene.h"
#include "support/scripted_app_fixture.h"

namespace {

// Checks that CSceneFader draws the top scene of a scene stack onto the display's back plane, and
// what it does when parts are absent. Scenes come into being in the stack's update pass, so a test
// that needs one requests a jump and runs a pass before drawing. The drawer borrows display and
// stack, both of which must outlive it. The probe scene reports through the platform's log.
class SceneFaderTest : public ::testing::Test {
 protected:
  SceneFaderTest() {
    maker = new CProbeSceneMaker(fixture.Platform);
    // The true hands ownership to the stack; the raw pointer stays valid as long as the stack
    // keeps this maker.
    stack.SetSceneMaker(CRefPtr<CSceneMaker>(maker, true));
  }

  CFastDraw* Display() { return fixture.Frame().Display.Get(); }

  // Declared before stack so that it is destroyed after it: the probe scene and maker write to the
  // fixture's platform in their destructors.
  CScriptedAppFixture fixture{8, 8};
  CSceneStack stack;
  CProbeSceneMaker* maker = nullptr;
};

TEST_F(SceneFaderTest, DrawFramePaintsTheTopSceneOnceOntoTheBackPlane) {
  stack.RequestJump(0);
  CRefPtr<CFastPlane> target = fixture.BackPlaneTarget();
  stack.RunUpdatePass(&target);
  // Drops the lines of set-up and update, so the log holds just what DrawFrame causes.
  fixture.Platform.ClearRecord();

  CSceneFader fader;
  fader.AttachDraw(Display());
  // The false makes the reference non-owning; the stack is a member of the fixture and must not be
  // deleted through it.
  fader.SceneStack = CRefPtr<CSceneStack>(&stack, false);
  fader.DrawFrame();
  // Advance marked pixel (0, 0) and DrawFrame does not clear the plane, so the probe still finds
  // the mark.
  EXPECT_EQ(std::vector<std::string>{"Paint on an uncleared plane"}, fixture.Platform.Log);
  EXPECT_EQ(Display()->GetBackPlane(), maker->lastScene->lastPaintTarget);
  EXPECT_FALSE(maker->lastScene->lastPaintTargetOwned);
}

TEST_F(SceneFaderTest, AStackWithoutEntryOrWithAnEmptyEntryDrawsNothing) {
  CSceneFader fader;
  fader.AttachDraw(Display());
  fader.SceneStack = CRefPtr<CSceneStack>(&stack, false);
  EXPECT_NO_THROW(fader.DrawFrame());

  class CNoSceneMaker : public CSceneMaker {
   public:
    CRefPtr<CSceneNode> MakeScene(int) override { return CRefPtr<CSceneNode>(); }
  };
  stack.SetSceneMaker(CRefPtr<CSceneMaker>(new CNoSceneMaker, true));
  stack.RequestJump(0);
  CRefPtr<CFastPlane> target = fixture.BackPlaneTarget();
  stack.RunUpdatePass(&target);
  // Makes sure that an entry exists, so that the next draw really meets an empty scene and not an
  // empty stack.
  ASSERT_EQ(1u, stack.EntryCount());
  EXPECT_NO_THROW(fader.DrawFrame());
  EXPECT_EQ(0, fixture.Platform.CountOf("Paint"));
}

TEST_F(SceneFaderTest, EmptyReferencesRaiseTheNullPointerException) {
  stack.RequestJump(0);
  CRefPtr<CFastPlane> target = fixture.BackPlaneTarget();
  stack.RunUpdatePass(&target);

  CSceneFader noDisplay;
  noDisplay.SceneStack = CRefPtr<CSceneStack>(&stack, false);
  EXPECT_THROW(noDisplay.DrawFrame(), CNullPointerException);
  // Attaching null must end in the same exception as attaching nothing.
  noDisplay.AttachDraw(nullptr);
  EXPECT_THROW(noDisplay.DrawFrame(), CNullPointerException);

  CSceneFader noStack;
  noStack.AttachDraw(Display());
  EXPECT_THROW(noStack.DrawFrame(), CNullPointerException);
  // The probe's line depends on whether the plane was cleared, so both forms are counted.
  EXPECT_EQ(0, fixture.Platform.CountOf("Paint") +
                   fixture.Platform.CountOf("Paint on an uncleared plane"));
}

TEST_F(SceneFaderTest, DestroyingTheDrawerLeavesTheStackItsSceneAndTheDisplayAlive) {
  stack.RequestJump(0);
  CRefPtr<CFastPlane> target = fixture.BackPlaneTarget();
  stack.RunUpdatePass(&target);
  {
    // This inner scope ends the drawer's life before the checks, while stack and display live on.
    CSceneFader fader;
    fader.AttachDraw(Display());
    fader.SceneStack = CRefPtr<CSceneStack>(&stack, false);
  }
  EXPECT_EQ(0, fixture.Platform.CountOf("SceneDestroyed"));
  EXPECT_EQ(0, fixture.Platform.CountOf("MakerDestroyed"));
  EXPECT_TRUE(Display()->GetBackPlane()->HasImage());
  CSceneFader again;
  again.AttachDraw(Display());
  again.SceneStack = CRefPtr<CSceneStack>(&stack, false);
  // A second drawer paints the same scene, which shows that the stack is still usable and not
  // merely undeleted.
  again.DrawFrame();
  EXPECT_EQ(1, fixture.Platform.CountOf("Paint on an uncleared plane"));
}

}  // namespace
