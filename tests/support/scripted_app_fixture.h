// Test support: CScriptedAppFixture, a real CMekuriFrame on the test thread, under the scripted
// platform and a fake clock, with a registered application and its window, without MainLoop.
//
// How to use it:
//   CScriptedAppFixture fixture;                 // 640 x 480 client area at (192, 144), shown
//   fixture.Platform.MovePointer(100, 200);      // script the mouse (client pixels) ...
//   fixture.Platform.PressLeft();
//   fixture.PumpMessages();                      // ... hand it to the window's hooks ...
//   fixture.Frame().Mouse.RefreshMouse();        // ... and the mouse reads it
//   HWND window = fixture.Frame().GetCurrentApplication()->GetWindowHandle();
//   fixture.Clock.Advance(16);                   // the kit clock of every stopwatch
//   CRefPtr<CFastPlane> target = fixture.BackPlaneTarget();  // what the scene stack hands on
//   fixture.Platform.CursorBoxes                 // ClipCursor boxes in screen pixels, and frees
// Everything a scene builds (its planes included) must be released before the fixture goes;
// drop a scene you made before the fixture's end, or put it in fixture.Frame().SceneStack.
// The fixture owns the one fake clock of the test: do not make a second CFakeClock beside it.
#pragma once

#include <cstdint>
#include <memory>

#include "kit/app/window_handle.h"
#include "kit/app/windowed_app.h"
#include "kit/base/ref_ptr.h"
#include "kit/draw/fast_plane.h"
#include "shell/mekuri_frame.h"
#include "support/fake_clock.h"
#include "support/scripted_platform.h"

class CScriptedAppFixture {
 public:
  // A client area of `width` x `height` (the display's size and the back plane's; 0 leaves the
  // window hidden and the display without back plane).
  explicit CScriptedAppFixture(int32_t width = 640, int32_t height = 480);
  ~CScriptedAppFixture();
  CScriptedAppFixture(const CScriptedAppFixture&) = delete;
  CScriptedAppFixture& operator=(const CScriptedAppFixture&) = delete;

  // Members in the order they are built; the frame and the application go before them.
  CFakeClock Clock;
  CScriptedPlatform Platform;

  CMekuriFrame& Frame() { return *frame_; }
  CWindowedApp& App() { return *app_; }
  HWND Window() { return app_->GetWindowHandle(); }

  // The window's pump: hands every scripted event to the window's hooks (the mouse's among them).
  // False once the application has been asked to stop (a close request, for example).
  bool PumpMessages() { return app_->PumpAndContinue(); }

  // A non-owning reference to the display's back plane, as the frame passes it to the scene.
  CRefPtr<CFastPlane> BackPlaneTarget() {
    return CRefPtr<CFastPlane>(frame_->Display->GetBackPlane(), false);
  }

 private:
  std::unique_ptr<CWindowedApp> app_;
  std::unique_ptr<CMekuriFrame> frame_;
};
