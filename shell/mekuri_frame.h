// Application shell: CMekuriFrame, the frame that owns everything that lives as long as the
// running application, and its MainLoop.
//
// Built, run and destroyed on the application thread, after the window exists. Members are built
// in declaration order and destroyed in reverse: the scene drawer first, then the scene stack
// with its scene, the mouse, the keyboard, the frame-rate timer, and the display object last, so
// that every plane goes while the display that made it still exists.
#pragma once

#include "kit/app/app_loop_base.h"
#include "kit/base/ref_ptr.h"
#include "kit/draw/fast_draw.h"
#include "kit/input/buffered_mouse.h"
#include "kit/input/preset_key_input.h"
#include "kit/scene/scene_stack.h"
#include "kit/time/frame_rate_timer.h"
#include "shell/scene_fader.h"

class CMekuriFrame : public CAppLoopBase {
 public:
  CMekuriFrame();
  ~CMekuriFrame() override;

  // Set-up (main application, display size from size_x and size_y, frame rate from FPS, the
  // scene maker and the request for scene 0, the scene drawer), then one pass per frame until the
  // application thread is asked to stop.
  void MainLoop() override;

  CRefPtr<CFastDraw> Display;  // owning; its plane factory is the thread's current one
  CFrameRateTimer FrameTimer;
  CPresetKeyInput KeyInput;    // read only while the window has the keyboard focus
  CBufferedMouse Mouse;        // the scene refreshes and reads it
  CSceneStack SceneStack;
  CSceneFader SceneDrawer;
};
