// Application shell: CMekuriApp, the application object. Its window takes caption and class
// name from AppName; it runs the frame's main loop on the application thread.
#pragma once

#include "kit/app/windowed_app.h"
#include "kit/base/ref_ptr.h"
#include "shell/mekuri_frame.h"

// The caption without AppName: "ウィンドウ" in code page 932.
extern const char kDefaultCaption[];
// The window class name without AppName.
extern const char kDefaultClassName[];
// Title bar, system menu with the close box, minimise box; no sizing border, no maximise box.
constexpr uint32_t kMekuriWindowStyle = 0xCA0000;

class CMekuriApp : public CWindowedApp {
 public:
  CMekuriApp() = default;
  ~CMekuriApp() override;

  // Makes the frame once and runs its main loop.
  void RunApp() override;
  // Caption and class name from AppName, size 0 by 0, the fixed style, centred, and the system
  // cursor hidden. 0.
  int ConfigureWindow(WindowSettings& settings) override;
  // Shows the system cursor again, then releases the frame. 0.
  int FinishApp() override;
  // Closing is always allowed: 0.
  int QueryClose() override;

  CRefPtr<CMekuriFrame> Frame;  // owning; filled by RunApp, emptied by FinishApp
};
