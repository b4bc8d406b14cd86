// Game kit: CWindowedApp, the application frame. It is a kit thread whose body asks for the
// window settings, creates the window, runs the application and cleans up after it; its window
// message hook turns WM_CLOSE into the close query and WM_DESTROY into the quit message.
#pragma once

#include <atomic>
#include <cstdint>

#include "kit/app/window.h"
#include "kit/app/window_handle.h"
#include "kit/app/window_hook.h"
#include "kit/app/window_settings.h"
#include "kit/platform/platform_backend.h"
#include "kit/process/worker_thread.h"

class CWindowedApp : public CWorkerThread, public CWindowHook {
 public:
  CWindowedApp() = default;
  ~CWindowedApp() override = default;

  // The window message hook: WM_CLOSE calls QueryClose and, on 0, asks the application thread to
  // stop; it answers 1 either way, so the window is never destroyed by a close. WM_DESTROY posts
  // the quit message when this is the main application. Everything else answers 0.
  intptr_t HookMessage(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam) override;

  // Once, after the window has been created.
  virtual void RunApp() = 0;
  // First of all on the application thread; nonzero ends the thread.
  virtual int BeforeCreateWindow() { return 0; }
  // Fills the window settings (already holding the kit's defaults); nonzero ends the thread.
  virtual int ConfigureWindow(WindowSettings& /*settings*/) { return 0; }
  // Right after the window has been created; nonzero ends the thread.
  virtual int AfterCreateWindow() { return 0; }
  // Once, after RunApp has returned. The result is not looked at.
  virtual int FinishApp() { return 0; }
  // On WM_CLOSE: 0 allows closing, nonzero refuses it.
  virtual int QueryClose() { return 0; }

  HWND GetWindowHandle() { return &window_; }

  // Handles every pending message of the window without waiting: a close signal (main
  // application only), a raise request of a second start, the platform's events, then the posted
  // messages. False once the application thread has been asked to stop.
  bool PumpAndContinue();

  // The main application's window destruction posts the quit message, and its end stops every
  // other kit thread.
  void MarkMainApplication(bool main) { main_.store(main); }
  bool IsMainApplication() const { return main_.load(); }

  // The quit message: the next pump asks the application thread to stop.
  void PostQuitMessage();

  // The application thread's steps up to RunApp: the check before the window, the settings, the
  // window, the check after it, then registration as the calling thread's application and the
  // hook on the window. 0 when all of them passed. ThreadMain calls it; tests call it to set an
  // application up on their own thread.
  int SetUpWindowOnThisThread();
  // The steps after FinishApp: WM_DESTROY posted and one pump, the hook and the registration
  // taken off, the other kit threads stopped (main application), a stop request for this thread,
  // and the window destroyed. Runs also after a failed set-up, to free what it made.
  void TearDownWindowOnThisThread();

 protected:
  void ThreadMain() override;

 private:
  void DispatchPlatformEvent(const PlatformEvent& event);

  CWindow window_;
  std::atomic<bool> main_{false};
  bool quitPosted_ = false;
  bool setUp_ = false;
};
