// Application shell: tests of CMekuriFrame's MainLoop and the application's course around it,
// run on the application thread under the scripted platform, with a probe scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/draw/plane_factory.h"
#include "main_loop_harness.h"

namespace {

using Log = std::vector<std::string>;

// Runs the application under a scripted platform and checks the course of its main loop through
// the log that platform, clock and probe scene share. A script acts at the start of a pump round:
// it requests the close, sets keys or moves the fake clock. The application then runs to its end,
// and the test compares log lines or counts them. A round's "PumpRound" line starts a frame, so
// FrameOf can cut the log into frames. Timing depends on the fake clock, which makes sleeps and
// skipped frames exact.
const char kConfig60[] = "#AppName Loop\r\n#size_x 8\r\n#size_y 4\r\n#FPS 60\r\n";
// An FPS of 0 turns pacing off, so no Sleep lines appear and late frames are still drawn.
const char kConfigUnpaced[] = "#AppName Loop\r\n#size_x 8\r\n#size_y 4\r\n#FPS 0\r\n";

// Ends the run with the close box at the start of pump round `round`.
std::function<void(int)> CloseAtRound(CScriptedPlatform& platform, int round) {
  return [&platform, round](int now) {
    if (now == round) platform.RequestClose();
  };
}

// Compares whole lines, so "Paint" does not count "Paint on an uncleared plane", which the probe
// scene writes when its mark is still there.
int Count(const Log& log, const std::string& line) {
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

// The lines of frame `n` (from 0): from its pump round to the next one.
Log FrameOf(const Log& loop, int n) {
  auto begin = std::find(loop.begin(), loop.end(), "PumpRound");
  // Steps from one "PumpRound" to the next; the test against end() comes first because begin + 1
  // would be invalid there.
  for (int i = 0; i < n && begin != loop.end(); ++i) {
    begin = std::find(begin + 1, loop.end(), "PumpRound");
  }
  // A log with too few rounds gives an empty frame, so counts on it are 0.
  if (begin == loop.end()) return Log();
  return Log(begin, std::find(begin + 1, loop.end(), "PumpRound"));
}

TEST(MainLoopTest, SetUpShowsTheSizedWindowBeforeTheFirstPump) {
  CMainLoopHarness harness(kConfig60);
  harness.Run(CloseAtRound(harness.platform, 1));
  const Log& log = harness.platform.Log;
  const Log setUp(log.begin(), std::find(log.begin(), log.end(), "PumpRound"));
  EXPECT_EQ((Log{"HideSystemCursor", "StartVideo Loop", "CreateHiddenWindow",
                 "PlaceAndShowWindow"}),
            setUp);
  // Asserted, not just expected, because the next lines index the first placement.
  ASSERT_EQ(1u, harness.platform.Placements.size());
  EXPECT_EQ(508, harness.platform.Placements[0].outerTopLeft.x);  // (1024 - 8) / 2
  EXPECT_EQ(382, harness.platform.Placements[0].outerTopLeft.y);  // (768 - 4) / 2
  EXPECT_EQ(8, harness.platform.Placements[0].client.width);
}

TEST(MainLoopTest, EachFrameRunsItsStepsInOrderAndTheFirstMakesTheScene) {
  CMainLoopHarness harness(kConfig60);
  harness.Run(CloseAtRound(harness.platform, 2));
  // LoopLog drops the set-up lines, so the expected list can begin at the first pump.
  const Log loop = harness.LoopLog();
  // Frame lengths at 60 frames per second begin 16, 17.
  const Log expected = {
      "PumpRound", "Sleep 16", "IsKeyDown", "MakeScene 0", "Start", "Advance", "Paint",
      "PresentPixels",
      "PumpRound", "Sleep 17", "IsKeyDown", "Advance", "Paint", "PresentPixels",
      "PumpRound",  // the close box: no further update
      "ShowSystemCursor", "SceneDestroyed", "MakerDestroyed",
      "PumpRound", "HideWindow", "DestroyWindow", "StopVideo"};
  EXPECT_EQ(expected, loop);
}

TEST(MainLoopTest, EscClosesWithinTheFrameThatStillUpdatesDrawsAndPresents) {
  CMainLoopHarness harness(kConfigUnpaced);
  harness.Run([&](int round) {
    if (round == 1) harness.platform.SetEscapeDown(true);
    // If Esc were ignored, this request would still end the run, and the test would fail on its
    // log instead of hanging.
    if (round == 5) harness.platform.RequestClose();  // not reached
  });
  const Log loop = harness.LoopLog();
  const Log expected = {"PumpRound", "IsKeyDown", "MakeScene 0", "Start", "Advance", "Paint",
                        "PresentPixels",
                        "PumpRound", "IsKeyDown", "Advance", "Paint", "PresentPixels",
                        "PumpRound",
                        "ShowSystemCursor", "SceneDestroyed", "MakerDestroyed",
                        "PumpRound", "HideWindow", "DestroyWindow", "StopVideo"};
  EXPECT_EQ(expected, loop);
}

TEST(MainLoopTest, AnEscTappedWithinOneFrameClosesAsAHeldOneDoes) {
  CMainLoopHarness harness(kConfigUnpaced);
  harness.Run([&](int round) {
    if (round == 1) harness.platform.TapEscape();
    if (round == 5) harness.platform.RequestClose();  // not reached
  });
  // Frame 0 and the frame of the tap: the closing frame is still updated.
  EXPECT_EQ(2, Count(harness.LoopLog(), "Advance"));
}

TEST(MainLoopTest, EscWithoutTheKeyboardFocusDoesNothing) {
  CMainLoopHarness harness(kConfigUnpaced);
  harness.Run([&](int round) {
    if (round == 0) {
      harness.platform.SetKeyboardFocus(false);
      harness.platform.SetEscapeDown(true);
    }
    if (round == 3) harness.platform.RequestClose();
  });
  // Rounds 0 to 2 update although Esc is held down; the close box in round 3 ends the run.
  EXPECT_EQ(3, Count(harness.LoopLog(), "Advance"));
}

TEST(MainLoopTest, LateFramesAreUpdatedButDrawnOnlyWhenLessThanThreePeriodsLate) {
  // The third frame is 16 ms long; it starts `lateBy` ms after the second one has ended, so it
  // is late by lateBy - 16 ms: under 48 it is drawn, from 250 on the lateness is forgotten.
  struct Case {
    uint32_t lateBy;
    bool drawn;
  };
  // Worked through with the 16 ms frame: 40 is 24 late and 63 is 47 late, both drawn; 64 is 48
  // late and 265 is 249 late, both skipped; 266 reaches 250, so the lateness is dropped and the
  // frame is drawn.
  const Case cases[] = {{40, true}, {63, true}, {64, false}, {265, false}, {266, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lateBy);
    CMainLoopHarness harness(kConfig60);
    harness.Run([&](int round) {
      // The clock moves during the pump, before the frame's sleep, so the loop finds this very
      // frame late.
      if (round == 2) harness.clock.Advance(c.lateBy);
      if (round == 4) harness.platform.RequestClose();
    });
    const Log third = FrameOf(harness.LoopLog(), 2);
    EXPECT_EQ(1, Count(third, "Advance"));
    EXPECT_EQ(c.drawn ? 1 : 0, Count(third, "Paint"));
    EXPECT_EQ(c.drawn ? 1 : 0, Count(third, "PresentPixels"));
    EXPECT_EQ(0, Count(third, "Sleep 16")) << "a late frame does not sleep";
  }
}

TEST(MainLoopTest, ASkippedFirstFrameStillMakesStartsAndAdvancesTheScene) {
  CMainLoopHarness harness(kConfig60);
  harness.Run([&](int round) {
    if (round == 0) harness.clock.Advance(70);  // late by 54 ms: three periods and more
    if (round == 2) harness.platform.RequestClose();
  });
  const Log loop = harness.LoopLog();
  EXPECT_EQ((Log{"PumpRound", "IsKeyDown", "MakeScene 0", "Start", "Advance"}), FrameOf(loop, 0));
  // The lateness carries over: the clock stands at 70 and the second frame is due at 16 + 17 = 33,
  // so it is 37 ms late. That is too late to sleep but under 48, so it is drawn.
  EXPECT_EQ((Log{"PumpRound", "IsKeyDown", "Advance", "Paint", "PresentPixels"}),
            FrameOf(loop, 1));
}

TEST(MainLoopTest, WithoutPacingNothingSleepsAndNothingIsSkipped) {
  // The second configuration has no FPS line, which must act like FPS 0.
  for (const char* config : {kConfigUnpaced, "#size_x 8\r\n#size_y 4\r\n"}) {
    CMainLoopHarness harness(config);
    harness.Run([&](int round) {
      if (round == 2) harness.clock.Advance(1000);
      if (round == 4) harness.platform.RequestClose();
    });
    EXPECT_TRUE(harness.clock.Sleeps().empty());
    // Rounds 0 to 3 paint, including round 2, where the clock jumps by a whole second.
    EXPECT_EQ(4, Count(harness.LoopLog(), "Paint"));
  }
}

TEST(MainLoopTest, WithoutAUsableSizeTheLoopRunsAndPresentsNothing) {
  struct Case {
    const char* config;
    bool shown;
  };
  // One positive side is enough for the window to be placed, but presenting needs both; "abc"
  // counts as 0.
  const Case cases[] = {
      {"#FPS 0\r\n", false},                          // both missing
      {"#size_x 0\r\n#size_y 0\r\n#FPS 0\r\n", false},
      {"#size_x -640\r\n#size_y -480\r\n#FPS 0\r\n", false},  // negative counts as 0
      {"#size_x 640\r\n#size_y 0\r\n#FPS 0\r\n", true},       // shown without height
      {"#size_x abc\r\n#size_y 480\r\n#FPS 0\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    CMainLoopHarness harness(c.config);
    harness.Run(CloseAtRound(harness.platform, 3));
    const Log loop = harness.LoopLog();
    EXPECT_EQ(3, Count(loop, "Advance"));
    // The scene is still asked to paint; what is left out is just the presenting.
    EXPECT_EQ(3, Count(loop, "Paint"));
    EXPECT_EQ(0, Count(loop, "PresentPixels"));
    EXPECT_EQ(c.shown ? 1u : 0u, harness.platform.Placements.size());
  }
}

TEST(MainLoopTest, TheCursorIsShownAgainBeforeTheFrameAndItsSceneGo) {
  CMainLoopHarness harness(kConfigUnpaced);
  // These start at values that fail the checks below, so a hook that did not run cannot pass
  // unnoticed.
  bool cursorVisible = false;
  bool windowExists = false;
  bool planeFactory = false;
  size_t hooks = 0;
  // Runs inside the probe scene's destructor, while harness.app is still set; Run clears that
  // pointer after the application's thread has ended.
  harness.onSceneDestroy = [&] {
    cursorVisible = harness.platform.IsCursorVisible();
    windowExists = harness.platform.LastWindow()->exists;
    planeFactory = GetCurrentPlaneFactory() != nullptr;
    hooks = harness.app->GetWindowHandle()->HookCount();
  };
  harness.Run(CloseAtRound(harness.platform, 1));
  EXPECT_TRUE(cursorVisible);
  EXPECT_TRUE(windowExists) << "the frame never outlives the window";
  EXPECT_TRUE(planeFactory) << "the scene goes before the display that made its planes";
  EXPECT_EQ(3u, hooks) << "the application's, the display's and the mouse's: all still there";
  // One hide at set-up and one show at the end, with no further changes.
  EXPECT_EQ((std::vector<bool>{false, true}), harness.platform.CursorVisibility);
}

TEST(MainLoopTest, WithTheSystemsOwnMakerTheLoopSurvivesAnEmptyScene) {
  // No probe: whatever CMekuriSceneMaker makes (nothing yet, or the page-peel scene on data it
  // cannot find), the loop runs and ends on the close box.
  CMainLoopHarness harness(kConfigUnpaced);
  // Sets the script directly because harness.Run would install the probe maker. The start and the
  // wait for the end below follow the same course as Run.
  harness.platform.SetPumpScript(CloseAtRound(harness.platform, 3));
  harness.app = new CMekuriApp();
  StartThread(harness.app);
  CThreadRegistry::DropAllAfterTheirEnd();
  // An empty scene does not stop presenting: rounds 0 to 2 each present once.
  EXPECT_EQ(3, harness.platform.CountOf("PresentPixels"));
}

}  // namespace
