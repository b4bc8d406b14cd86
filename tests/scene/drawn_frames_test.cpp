// Page-peel scene: every frame that reaches the window shows exactly what drawing the whole frame
// anew shows, although the kit draws and presents only what changed.
//
// The whole program runs on its shipped data under the scripted platform and a fake clock, through
// a long session: rest (the eyes blink), hover, the corner grabbed, a drag along every key frame and
// back, release, clicks off the corner (the grab hint's 500 ms), the pointer at and beyond the
// window's edges and leaving it, an expose, a minimise and restore, an activation, late frames,
// a renewed window buffer, and a drag that an expose interrupts. After every frame the window
// showed, its pixels are compared with the scene painted whole onto a black plane of its own: not
// one pixel may differ. Both ways of drawing run it: into the window's own buffer, and into a
// plane of the display's own that the present copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "kit/draw/fast_plane.h"
#include "kit/process/start_thread.h"
#include "kit/process/thread_registry.h"
#include "program_folder.h"
#include "scene/mekuri_scene.h"
#include "shell/config_settings.h"
#include "shell/mekuri_app.h"
#include "support/fake_clock.h"
#include "support/scripted_platform.h"
#include "support/start_directory_scope.h"

namespace {

constexpr int32_t kWidth = 640;  // Resource/config.ini
constexpr int32_t kHeight = 480;
constexpr KitPoint kRest{400, 420};  // over the picture, off the corner

// What happens at the start of one frame, before its pump.
enum class Event {
  None,
  Expose,
  Minimise,
  Restore,
  FocusLost,
  FocusGained,
  Late,   // the frame starts 70 ms late: updated, not drawn
  Renew,  // the window's buffer is made anew
  Leave,  // the pointer leaves the client area
};

struct Step {
  std::optional<KitPoint> pointer;
  bool press = false;
  bool release = false;
  Event event = Event::None;
};

// The session, frame by frame; built once the scene has loaded its key frames.
class CSession {
 public:
  CSession(const MekuriSceneState& state, int32_t& lastFrame) {
    const auto corner = [&state](int32_t n) {
      return KitPoint{state.KeyFrames[n].RightX, state.KeyFrames[n].RightY};
    };
    lastFrame = state.LastFrame;

    Rest(360);  // the first blink comes 5 s after the start
    Circle(KitPoint{480, 288}, 128, 120, 126);
    Drag(corner, state.LastFrame, true);
    // Clicks off the corner: the hint for 500 ms; a second click during it changes nothing.
    Line(KitPoint{300, 300}, 5);
    Click();
    Rest(10);
    Click();
    Rest(35);
    // The hand at and beyond the edges, and gone.
    Line(KitPoint{630, 470}, 10);
    Rest(3);
    Line(KitPoint{-20, -20}, 10);
    Rest(3);
    Line(KitPoint{700, 200}, 10);
    Happen(Event::Leave);
    Rest(5);
    Line(kRest, 10);
    // What the window system does to the window.
    for (Event event : {Event::Expose, Event::Minimise, Event::Restore, Event::FocusLost,
                        Event::FocusGained, Event::Late, Event::Late, Event::Renew}) {
      Happen(event);
      Rest(event == Event::Minimise ? 8 : 3);
    }
    // A drag half way, exposed and activated on the way, and let go.
    Drag(corner, std::min<int32_t>(5, state.LastFrame), false);
    Rest(300);
  }

  const std::vector<Step>& Steps() const { return steps_; }

 private:
  void Add(const Step& step) { steps_.push_back(step); }
  void Rest(int frames) {
    for (int i = 0; i < frames; ++i) Add(Step{at_, false, false, Event::None});
  }
  void Happen(Event event) { Add(Step{at_, false, false, event}); }
  // From where the pointer is to `to`, reached on the last of `frames` frames.
  void Line(KitPoint to, int frames) {
    const KitPoint from = at_;
    for (int i = 1; i <= frames; ++i) {
      at_ = KitPoint{from.x + (to.x - from.x) * i / frames, from.y + (to.y - from.y) * i / frames};
      Add(Step{at_, false, false, Event::None});
    }
  }
  void Circle(KitPoint centre, int32_t rx, int32_t ry, int frames) {
    for (int i = 0; i < frames; ++i) {
      const double angle = 2 * M_PI * i / frames;
      at_ = KitPoint{centre.x + static_cast<int32_t>(std::lround(rx * std::cos(angle))),
                     centre.y + static_cast<int32_t>(std::lround(ry * std::sin(angle)))};
      Add(Step{at_, false, false, Event::None});
    }
  }
  void Click() {
    Add(Step{at_, true, false, Event::None});
    Add(Step{at_, false, true, Event::None});
  }
  // Grabs the first corner, drags through the corners up to `top` (8 frames each) and back.
  template <class Corner>
  void Drag(const Corner& corner, int32_t top, bool holdAtTheTop) {
    Line(corner(0), 10);
    Rest(3);  // the hand over the corner
    Add(Step{at_, true, false, Event::None});
    for (int32_t n = 1; n <= top; ++n) {
      Line(corner(n), 8);
      if (!holdAtTheTop && n == 3) Happen(Event::Expose);
      if (!holdAtTheTop && n == 4) Happen(Event::FocusGained);
    }
    if (holdAtTheTop) Rest(11);
    for (int32_t n = top - 1; n >= 0; --n) Line(corner(n), 8);
    Add(Step{at_, false, true, Event::None});
    Rest(5);
  }

  std::vector<Step> steps_;
  KitPoint at_ = kRest;
};

struct Mismatch {
  int frame = -1;
  int64_t pixels = 0;
  KitRect box;
};

struct Outcome {
  int frames = 0;              // frames the session ran
  int compared = 0;            // frames shown and compared
  int differing = 0;           // of them, frames with a pixel that differs
  int64_t differingPixels = 0;
  Mismatch first;              // the first of them
  int64_t presentedPixels = 0;  // in every part of every present
  int presents = 0;
  bool sawBlink = false;
  bool sawHint = false;
  bool sawTop = false;        // the sheet at its last frame
  bool sawSecondHand = false;
};

// The pixels of `screen` (kWidth x kHeight) that differ from `reference`.
Mismatch Compare(const std::vector<uint32_t>& screen, const CFastPlane& reference, int frame) {
  Mismatch m;
  m.frame = frame;
  m.box = KitRect{kWidth, kHeight, 0, 0};
  const CPixelStore& drawn = reference.SurfaceOf()->Pixels();
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      const uint32_t shown = screen[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
      if (shown == drawn.Row(y)[x]) continue;
      ++m.pixels;
      m.box = KitRect{std::min(m.box.left, x), std::min(m.box.top, y),
                      std::max(m.box.right, x + 1), std::max(m.box.bottom, y + 1)};
    }
  }
  return m;
}

Outcome RunSession(bool windowLendsItsBuffer) {
  CProgramFolder folder;
  CStartDirectoryScope startDirectory(folder.Root().string());
  CFakeClock clock;
  CScriptedPlatform platform;
  platform.KeepPresentedPixels = false;
  platform.SetLendsWindowPixels(windowLendsItsBuffer);
  ResetConfigStoreForTesting();
  SelectConfigFile("Resource/config.ini");

  Outcome outcome;
  std::unique_ptr<CSession> session;
  std::unique_ptr<CFastPlane> reference;
  std::vector<bool> shown;  // whether each frame's present reached the window
  bool minimised = false;
  int32_t lastFrame = 0;
  CMekuriApp* app = new CMekuriApp();  // owned by the thread registry once started
  platform.SetPumpScript([&](int round) {
    for (const CScriptedPlatform::Present& present : platform.Presents) {
      ++outcome.presents;
      for (const KitRect& part : present.parts) {
        outcome.presentedPixels += int64_t{part.right - part.left} * (part.bottom - part.top);
      }
    }
    platform.Presents.clear();
    platform.Log.clear();
    auto* scene = app->Frame.IsEmpty()
                      ? nullptr
                      : dynamic_cast<CMekuriScene*>(app->Frame->SceneStack.TopScene());
    if (scene == nullptr || scene->CurrentKeyFrame == nullptr) {
      // The first frame makes the scene; after it there must be one.
      if (round > 0) {
        platform.RequestClose();
        return;
      }
      platform.MovePointer(kRest.x, kRest.y);
      shown.push_back(true);
      return;
    }
    if (session == nullptr) {
      session = std::make_unique<CSession>(scene->SceneState, lastFrame);
      reference = std::make_unique<CFastPlane>();
      reference->CreateBlank(kWidth, kHeight);
    }

    // The frame before this one, as the window shows it, against the same frame drawn whole.
    const int previous = round - 1;
    if (previous >= 0 && shown[static_cast<size_t>(previous)] &&
        !app->Frame->FrameTimer.ShouldSkipDrawing()) {
      reference->FillPlane(nullptr);
      CRefPtr<CFastPlane> target(reference.get(), false);
      scene->Paint(&target);
      const Mismatch m = Compare(platform.Screen, *reference, previous);
      ++outcome.compared;
      if (m.pixels != 0) {
        if (outcome.differing == 0) outcome.first = m;
        ++outcome.differing;
        outcome.differingPixels += m.pixels;
      }
      const MekuriSceneState& s = scene->SceneState;
      outcome.sawBlink |= scene->EyeCounter.GetCount() != 0;
      outcome.sawHint |= s.HintShown;
      outcome.sawTop |= s.ShownFrame == lastFrame;
      outcome.sawSecondHand |= s.HandState == MekuriHandState::Grabbing;
    }

    if (static_cast<size_t>(round) > session->Steps().size()) {
      reference.reset();
      platform.RequestClose();
      outcome.frames = round;
      return;
    }
    const Step& step = session->Steps()[static_cast<size_t>(round) - 1];
    if (step.pointer) platform.MovePointer(step.pointer->x, step.pointer->y);
    if (step.press) platform.PressLeft();
    if (step.release) platform.ReleaseLeft();
    bool shows = true;  // whether this frame's present will reach the window
    switch (step.event) {
      case Event::None:
        break;
      case Event::Expose:
        platform.Expose();
        break;
      case Event::Minimise:
        platform.Minimise();
        minimised = true;
        break;
      case Event::Restore:
        platform.Restore();
        minimised = false;
        break;
      case Event::FocusLost:
        platform.SetKeyboardFocus(false);
        break;
      case Event::FocusGained:
        platform.SetKeyboardFocus(true);
        shows = false;  // the first present after an activation only pumps
        break;
      case Event::Late:
        clock.Advance(70);
        break;
      case Event::Renew:
        platform.RenewWindowBuffer();
        shows = !windowLendsItsBuffer;  // the frame went with the old buffer
        break;
      case Event::Leave:
        platform.LeavePointer();
        break;
    }
    if (shown.size() <= static_cast<size_t>(round)) shown.resize(static_cast<size_t>(round) + 1);
    shown[static_cast<size_t>(round)] = shows && !minimised;
  });
  StartThread(app);
  CThreadRegistry::DropAllAfterTheirEnd();
  ResetConfigStoreForTesting();
  return outcome;
}

class DrawnFramesTest : public ::testing::TestWithParam<bool> {};

TEST_P(DrawnFramesTest, EveryFrameShownIsTheWholeFrameDrawnAnew) {
  const Outcome outcome = RunSession(GetParam());
  ASSERT_GT(outcome.frames, 1000) << "the session ran to its end";
  EXPECT_GT(outcome.compared, outcome.frames * 9 / 10) << "nearly every frame was shown";
  std::ostringstream first;
  first << "first at frame " << outcome.first.frame << ": " << outcome.first.pixels
        << " pixels within (" << outcome.first.box.left << ", " << outcome.first.box.top << ", "
        << outcome.first.box.right << ", " << outcome.first.box.bottom << ")";
  EXPECT_EQ(0, outcome.differing) << outcome.differingPixels << " pixels differ; "
                                  << first.str();
  // The session covers what it claims to.
  EXPECT_TRUE(outcome.sawBlink);
  EXPECT_TRUE(outcome.sawHint);
  EXPECT_TRUE(outcome.sawTop);
  EXPECT_TRUE(outcome.sawSecondHand);
  // And the kit did draw only what changed: whole frames would pass the comparison trivially.
  const int64_t whole = int64_t{kWidth} * kHeight;
  EXPECT_LT(outcome.presents, outcome.frames * 3 / 4) << "unchanged frames present nothing";
  EXPECT_LT(outcome.presentedPixels, outcome.frames * whole / 10);
}

INSTANTIATE_TEST_SUITE_P(Windows, DrawnFramesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "IntoTheWindowsBuffer" : "IntoAPlaneOfItsOwn";
                         });

}  // namespace
