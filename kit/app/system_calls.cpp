// Game kit: the window-system calls of the system, over the platform backend.
#include "kit/app/system_calls.h"

#include "kit/app/app_manager.h"
#include "kit/app/window.h"
#include "kit/base/wrap_int32.h"
#include "kit/platform/platform_backend.h"
#include "kit/time/kit_clock.h"

namespace {

// The cursor's display count belongs to the thread, as the window-system's does.
thread_local int cursorDisplayCount = 0;

}  // namespace

int ShowCursor(bool show) {
  // The count starts at 0, visible. Two hides take it to -2, so one show (-1) still leaves the
  // cursor hidden and a second (0) brings it back.
  cursorDisplayCount += show ? 1 : -1;
  GetPlatformBackend().SetSystemCursorVisible(cursorDisplayCount >= 0);
  return cursorDisplayCount;
}

intptr_t SendMessageA(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (window == nullptr) return 0;
  return window->DispatchMessage(message, wParam, lParam);
}

bool ClientToScreen(HWND window, KitPoint* point) {
  // On failure the point is left as it was.
  if (window == nullptr || point == nullptr || !window->Exists()) return false;
  const KitPoint origin = GetPlatformBackend().GetClientOrigin(window->GetPlatformId());
  point->x = WrapAdd(point->x, origin.x);
  point->y = WrapAdd(point->y, origin.y);
  return true;
}

bool ClipCursor(const KitRect* screenRect) {
  // The window is found by thread id, so a call from a thread without a registered application
  // returns false.
  CWindow* window = CAppManager::GetCurrentWindow();
  if (window == nullptr || !window->Exists()) return false;
  GetPlatformBackend().ConfineCursor(window->GetPlatformId(), screenRect);
  return true;
}

// The 32-bit count wraps after about 49.7 days; unsigned subtraction of two readings still gives
// the right interval across one wrap.
uint32_t GetTickCount() { return GetKitClock().NowMs(); }
