// Game kit: the buffered mouse: the pointer as the platform tells it at the refresh, the buttons as
// the window's mouse messages have set them.
#include "kit/input/buffered_mouse.h"

#include "kit/app/app_manager.h"
#include "kit/app/window.h"
#include "kit/app/window_hook.h"
#include "kit/app/window_messages.h"
#include "kit/platform/platform_backend.h"

struct CBufferedMouse::State : CWindowHook {
  // What the window's messages have said since the last refresh; the position stands in when the
  // platform cannot tell where the pointer is.
  KitPoint tracked{-1, -1};  // no pointer known yet: outside the client area
  bool trackedLeft = false;
  bool pointerLeft = true;

  // The snapshots.
  KitPoint position{-1, -1};
  bool left = false;
  bool previousLeft = false;
  int refreshes = 0;  // counts up to 2: edges need two snapshots

  CWindow* window = nullptr;

  intptr_t HookMessage(HWND, uint32_t message, uintptr_t wParam, intptr_t lParam) override {
    switch (message) {
      case WM_MOUSEMOVE:
        tracked = PointFromLParam(lParam);
        trackedLeft = (wParam & MK_LBUTTON) != 0;
        pointerLeft = false;
        break;
      case WM_LBUTTONDOWN:
        tracked = PointFromLParam(lParam);
        trackedLeft = true;
        pointerLeft = false;
        break;
      case WM_LBUTTONUP:
        tracked = PointFromLParam(lParam);
        trackedLeft = false;
        break;
      case WM_MOUSELEAVE:
        pointerLeft = true;
        break;
      default:
        break;
    }
    return 0;
  }

  // Outside the client rectangle; when the position is only the messages' one, which says
  // nothing after the pointer has left the window, a leave counts as outside too.
  bool IsOutsideClientArea(bool positionIsCurrent) const {
    const KitSize client = window != nullptr ? window->GetClientSize() : KitSize{};
    return (pointerLeft && !positionIsCurrent) || tracked.x < 0 || tracked.x >= client.width ||
           tracked.y < 0 || tracked.y >= client.height;
  }
};

CBufferedMouse::CBufferedMouse() : state_(new State) {
  state_->window = CAppManager::GetCurrentWindow();
  if (state_->window != nullptr) state_->window->AddHook(state_.get());
}

CBufferedMouse::~CBufferedMouse() {
  if (state_->window != nullptr) state_->window->RemoveHook(state_.get());
}

void CBufferedMouse::RefreshMouse() {
  State& s = *state_;
  s.previousLeft = s.left;
  // The position at this moment: the messages handled by the last pump are a wait old.
  bool positionIsCurrent = false;
  if (s.window != nullptr && s.window->Exists()) {
    KitPoint point;
    if (GetPlatformBackend().GetPointerInClient(s.window->GetPlatformId(), point)) {
      s.tracked = point;
      positionIsCurrent = true;
    }
  }
  if (s.IsOutsideClientArea(positionIsCurrent)) {
    // Released until a mouse message for the window sets them again.
    s.trackedLeft = false;
  }
  s.position = s.tracked;
  s.left = s.trackedLeft;
  if (s.refreshes < 2) ++s.refreshes;
}

void CBufferedMouse::GetPointerPosition(int32_t& x, int32_t& y) const {
  x = state_->position.x;
  y = state_->position.y;
}

bool CBufferedMouse::LeftButtonWentDown() const {
  return state_->refreshes >= 2 && !state_->previousLeft && state_->left;
}

bool CBufferedMouse::LeftButtonWentUp() const {
  return state_->refreshes >= 2 && state_->previousLeft && !state_->left;
}

bool CBufferedMouse::IsLeftButtonDown() const { return state_->left; }
