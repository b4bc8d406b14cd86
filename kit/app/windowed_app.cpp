// Game kit: the application frame.
#include "kit/app/windowed_app.h"

#include "kit/app/app_manager.h"
#include "kit/app/window_messages.h"
#include "kit/process/app_startup.h"
#include "kit/process/close_signal.h"
#include "kit/process/instance_raise_channel.h"
#include "kit/process/thread_registry.h"

// Runs one window's life on its own thread and feeds it messages. ThreadMain sets up, runs and
// tears down; in between, PumpAndContinue turns process-wide requests, platform events and posted
// messages into dispatches to the window, whose hook chain includes HookMessage. The hook answers
// the pump only through state: a close that is allowed requests a stop at once, while a quit sets
// quitPosted_, which the pump reads at its end.
intptr_t CWindowedApp::HookMessage(HWND, uint32_t message, uintptr_t, intptr_t) {
  switch (message) {
    case WM_CLOSE:
      if (QueryClose() == 0) RequestStop();
      return 1;
    case WM_DESTROY:
      if (IsMainApplication()) PostQuitMessage();
      return 0;
    default:
      return 0;
  }
}

void CWindowedApp::PostQuitMessage() { quitPosted_ = true; }

bool CWindowedApp::PumpAndContinue() {
  if (IsMainApplication()) {
    if (TakeCloseSignal()) window_.DispatchMessage(WM_CLOSE, 0, 0);
    if (TakeProcessRaiseRequest()) window_.Raise();
  }
  if (window_.Exists()) {
    IPlatformBackend& backend = GetPlatformBackend();
    PlatformEvent event;
    while (backend.PollEvent(event)) {
      if (event.window == window_.GetPlatformId()) DispatchPlatformEvent(event);
    }
  }
  CWindow::PostedMessage posted;
  while (window_.TakePostedMessage(posted)) {
    window_.DispatchMessage(posted.message, posted.wParam, posted.lParam);
  }
  // Comes after the posted messages, so a WM_DESTROY handled in this pump already makes it return
  // false. quitPosted_ is never cleared, so later pumps ask again.
  if (quitPosted_) RequestStop();
  return !IsStopRequested();
}

void CWindowedApp::DispatchPlatformEvent(const PlatformEvent& event) {
  const intptr_t point = PointToLParam(event.x, event.y);
  switch (event.kind) {
    case PlatformEventKind::CloseRequest:
      window_.DispatchMessage(WM_CLOSE, 0, 0);
      break;
    case PlatformEventKind::FocusGained:
      window_.DispatchMessage(WM_ACTIVATEAPP, 1, 0);
      break;
    case PlatformEventKind::FocusLost:
      window_.DispatchMessage(WM_ACTIVATEAPP, 0, 0);
      break;
    case PlatformEventKind::Minimised:
      window_.DispatchMessage(WM_SIZE, SIZE_MINIMIZED, 0);
      break;
    case PlatformEventKind::Restored:
      window_.DispatchMessage(WM_SIZE, SIZE_RESTORED, 0);
      break;
    case PlatformEventKind::PointerMoved: {
      // Both buttons held give 1 | 2 = 3; any other button leaves no flag.
      uintptr_t flags = 0;
      if ((event.buttons & kPlatformLeftButton) != 0) flags |= MK_LBUTTON;
      if ((event.buttons & kPlatformRightButton) != 0) flags |= MK_RBUTTON;
      window_.DispatchMessage(WM_MOUSEMOVE, flags, point);
      break;
    }
    case PlatformEventKind::PointerLeft:
      window_.DispatchMessage(WM_MOUSELEAVE, 0, 0);
      break;
    case PlatformEventKind::LeftButtonDown:
      window_.DispatchMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
      break;
    case PlatformEventKind::LeftButtonUp:
      window_.DispatchMessage(WM_LBUTTONUP, 0, point);
      break;
    case PlatformEventKind::Exposed:
      window_.DispatchMessage(WM_PAINT, 0, 0);
      break;
  }
}

int CWindowedApp::SetUpWindowOnThisThread() {
  if (BeforeCreateWindow() != 0) return 1;
  WindowSettings settings;
  if (ConfigureWindow(settings) != 0) return 1;
  if (window_.Create(settings, GetKitInstance()) != 0) return 1;
  if (AfterCreateWindow() != 0) return 1;
  CAppManager::Add(this, &window_);
  window_.AddHook(this);
  // Set only once every step has passed; an early return leaves it false, and the teardown then
  // skips undoing the hook and the registration.
  setUp_ = true;
  return 0;
}

void CWindowedApp::TearDownWindowOnThisThread() {
  if (setUp_) {
    // The hook must still be attached during this pump, since it is what turns WM_DESTROY into the
    // quit message.
    window_.PostMessage(WM_DESTROY, 0, 0);
    PumpAndContinue();
    window_.RemoveHook(this);
    CAppManager::Remove(this);
    setUp_ = false;
    // The other threads are stopped before this window is destroyed below.
    if (IsMainApplication()) CThreadRegistry::StopAndWaitForOthers(this);
  }
  RequestStop();
  window_.Destroy();
}

void CWindowedApp::ThreadMain() {
  // A failed set-up skips both RunApp and FinishApp, but not the teardown.
  if (SetUpWindowOnThisThread() == 0) {
    RunApp();
    FinishApp();
  }
  TearDownWindowOnThisThread();
}
