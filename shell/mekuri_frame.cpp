// Application shell: the frame and its main loop.
#include "shell/mekuri_frame.h"

#include "kit/app/system_calls.h"
#include "kit/app/windowed_app.h"
#include "scene/mekuri_scene_maker.h"
#include "shell/config_settings.h"

namespace {

// Wires the display, timer, scene stack and drawer together, then repeats one fixed order: pump
// messages, wait, poll keys, update the scene, draw, present. The scene update and the draw both
// target the display's back plane.
constexpr int kEscapeKey = 0;

}  // namespace

CMekuriFrame::CMekuriFrame() : Display(new CFastDraw(), true), KeyInput(false) {}

CMekuriFrame::~CMekuriFrame() = default;

void CMekuriFrame::MainLoop() {
  MarkMainApplication(true);
  const int32_t sizeY = GetConfigInt("size_y", 0);
  const int32_t sizeX = GetConfigInt("size_x", 0);
  Display->ApplyDisplaySettings(false, sizeX, sizeY, 0);
  FrameTimer.SetFrameRate(static_cast<uint32_t>(GetConfigInt("FPS", 0)));
  {
    CRefPtr<CSceneMaker> maker(new CMekuriSceneMaker(this), true);
    SceneStack.SetSceneMaker(maker);
  }
  SceneStack.RequestJump(0);
  SceneDrawer.AttachDraw(Display.Get());
  // Non-owning, because the stack is a member of this frame and must not be deleted through a
  // reference.
  SceneDrawer.SceneStack = CRefPtr<CSceneStack>(&SceneStack, false);

  for (;;) {
    if (!PumpAndContinue()) return;
    FrameTimer.WaitForNextFrame();
    KeyInput.PollKeyboard();
    if (KeyInput.IsNewlyPressed(kEscapeKey)) {
      SendMessageA(GetCurrentApplication()->GetWindowHandle(), WM_CLOSE, 0, 0);
    }
    {
      CRefPtr<CFastPlane> target(Display->GetBackPlane(), false);
      SceneStack.RunUpdatePass(&target);
    }
    // Skipping comes after the update, so a skipped frame still advances the scene and only its
    // picture is dropped.
    if (FrameTimer.ShouldSkipDrawing()) continue;
    Display->GetBackPlane()->FillPlane(nullptr);
    SceneDrawer.DrawFrame();
    Display->PresentBackPlane(nullptr, true);
  }
}
