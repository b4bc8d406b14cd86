// Benchmarks: the program's frame, pass by pass.
#include "bench/bench_session.h"

#include "bench/monotonic_time.h"
#include "bench/program_module.h"
#include "kit/app/system_calls.h"
#include "kit/app/window.h"
#include "kit/app/window_messages.h"
#include "kit/draw/surface_info.h"
#include "kit/platform/pixel_store.h"
#include "kit/platform/platform_backend.h"
#include "kit/process/win_main.h"
#include "scene/mekuri_scene_maker.h"
#include "shell/config_settings.h"

namespace {

// Builds the application, its window and the frame, then runs the frame loop one pass at a time
// for timing. The pass methods use frame_ unchecked, so callers must see IsUp() return true first.
// The two RunProgramPass overloads must keep the same calls in the same order; the second only
// adds clock marks between them. RunBarePass shares the window and back plane but goes round the
// scene and the display's own present.
constexpr int kEscapeKey = 0;

// This clock stands still while the thread sleeps, so the frame wait shows the CPU it costs and
// not its length.
uint64_t ThreadCpuNs() { return ClockNowNs(CLOCK_THREAD_CPUTIME_ID); }

// Adds the CPU time since the last mark to one step.
class CStepClock {
 public:
  explicit CStepClock(PassSteps& steps) : steps_(steps), mark_(ThreadCpuNs()) {}
  // Charges the time since the previous mark to the step just finished. With marks at 100, 130 and
  // 180 ns, the first step gets 30 and the second 50.
  void Mark(PassSteps::Step step) {
    const uint64_t now = ThreadCpuNs();
    steps_.cpuNs[step] += now - mark_;
    mark_ = now;
  }

 private:
  PassSteps& steps_;
  uint64_t mark_;
};

}  // namespace

CBenchSession::CBenchSession(uint32_t framesPerSecond)
    : startup_(new CAppStartup(ProgramModule(), nullptr, "", SW_SHOWDEFAULT)),
      app_(new CMekuriApp) {
  SelectConfigFile("Resource/config.ini");
  // A failed set-up leaves frame_ null, which is what IsUp() and the destructor go by.
  if (app_->SetUpWindowOnThisThread() != 0) return;
  frame_.reset(new CMekuriFrame());
  frame_->RecordCurrentApplication();

  // MainLoop's set-up, but for the frame rate.
  const int32_t sizeY = GetConfigInt("size_y", 0);
  const int32_t sizeX = GetConfigInt("size_x", 0);
  frame_->Display->ApplyDisplaySettings(false, sizeX, sizeY, 0);
  frame_->FrameTimer.SetFrameRate(framesPerSecond);
  {
    CRefPtr<CSceneMaker> maker(new CMekuriSceneMaker(frame_.get()), true);
    frame_->SceneStack.SetSceneMaker(maker);
  }
  frame_->SceneStack.RequestJump(0);
  frame_->SceneDrawer.AttachDraw(frame_->Display.Get());
  frame_->SceneDrawer.SceneStack = CRefPtr<CSceneStack>(&frame_->SceneStack, false);
}

// Takes things down in reverse: the frame goes while the application and window still exist, and
// FinishApp runs only if a frame was built. The window is torn down in either case, before the
// application and start-up objects go.
CBenchSession::~CBenchSession() {
  if (frame_ != nullptr) {
    frame_.reset();
    app_->FinishApp();
  }
  app_->TearDownWindowOnThisThread();
  app_.reset();
  startup_.reset();
}

bool CBenchSession::RunProgramPass() {
  CMekuriFrame& frame = *frame_;
  if (!frame.PumpAndContinue()) return false;
  frame.FrameTimer.WaitForNextFrame();
  frame.KeyInput.PollKeyboard();
  // Esc only sends WM_CLOSE; this pass still runs on, and a stop is reported through the pump's
  // result.
  if (frame.KeyInput.IsNewlyPressed(kEscapeKey)) {
    SendMessageA(frame.GetCurrentApplication()->GetWindowHandle(), WM_CLOSE, 0, 0);
  }
  {
    CRefPtr<CFastPlane> target(frame.Display->GetBackPlane(), false);
    frame.SceneStack.RunUpdatePass(&target);
  }
  // A late frame has already had its update, so the scene keeps its pace and only the drawing is
  // dropped.
  if (frame.FrameTimer.ShouldSkipDrawing()) return true;
  frame.Display->GetBackPlane()->FillPlane(nullptr);
  frame.SceneDrawer.DrawFrame();
  frame.Display->PresentBackPlane(nullptr, true);
  return true;
}

const char* PassSteps::Name(int step) {
  // The names must follow the order of PassSteps::Step; an index outside it gives an empty string.
  static const char* const names[StepCount] = {"pump",  "frame wait and keyboard", "update pass",
                                               "clear", "scene drawing",           "present"};
  return step >= 0 && step < StepCount ? names[step] : "";
}

bool CBenchSession::RunProgramPass(PassSteps& steps) {
  CMekuriFrame& frame = *frame_;
  CStepClock clock(steps);
  // Counted before the pump, so the last pass, which returns false, is included with pump time
  // alone.
  ++steps.passes;
  const bool goOn = frame.PumpAndContinue();
  clock.Mark(PassSteps::Pump);
  if (!goOn) return false;
  frame.FrameTimer.WaitForNextFrame();
  frame.KeyInput.PollKeyboard();
  if (frame.KeyInput.IsNewlyPressed(kEscapeKey)) {
    SendMessageA(frame.GetCurrentApplication()->GetWindowHandle(), WM_CLOSE, 0, 0);
  }
  clock.Mark(PassSteps::WaitAndKeys);
  {
    CRefPtr<CFastPlane> target(frame.Display->GetBackPlane(), false);
    frame.SceneStack.RunUpdatePass(&target);
  }
  clock.Mark(PassSteps::Update);
  // A skipped frame adds nothing to Clear, Draw and Present, yet counts in passes, which lowers
  // their averages per pass.
  if (frame.FrameTimer.ShouldSkipDrawing()) return true;
  frame.Display->GetBackPlane()->FillPlane(nullptr);
  clock.Mark(PassSteps::Clear);
  frame.SceneDrawer.DrawFrame();
  clock.Mark(PassSteps::Draw);
  frame.Display->PresentBackPlane(nullptr, true);
  clock.Mark(PassSteps::Present);
  return true;
}

void CBenchSession::RunBarePass() {
  CSurfaceInfo& back = *frame_->Display->GetBackPlane()->SurfaceOf();
  if (!back.HasImage()) return;
  const KitRect whole{0, 0, back.GetWidth(), back.GetHeight()};
  CPixelStore& pixels = back.Pixels();
  FillPixels(pixels, whole, 0);
  back.PixelsChanged();
  GetPlatformBackend().PresentPixels(app_->GetWindowHandle()->GetPlatformId(), pixels, &whole, 1);
}
