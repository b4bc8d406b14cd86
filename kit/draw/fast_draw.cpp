// Game kit: the display object.
#include "kit/draw/fast_draw.h"

#include <optional>
#include <utility>

#include "kit/app/app_manager.h"
#include "kit/app/window.h"
#include "kit/app/window_messages.h"
#include "kit/app/window_placement.h"
#include "kit/app/windowed_app.h"
#include "kit/draw/blit_geometry.h"
#include "kit/draw/plane_rects.h"
#include "kit/platform/platform_backend.h"

CFastDraw::CFastDraw() : window_(CAppManager::GetCurrentWindow()), factoryScope_(&factory_) {
  if (window_ != nullptr) {
    size_.width = window_->GetSettings().Width > 0 ? window_->GetSettings().Width : 0;
    size_.height = window_->GetSettings().Height > 0 ? window_->GetSettings().Height : 0;
    window_->AddHook(this);
  }
}

CFastDraw::~CFastDraw() {
  if (window_ != nullptr) window_->RemoveHook(this);
}

int CFastDraw::ApplyDisplaySettings(bool, int32_t width, int32_t height, int32_t) {
  if (width > 0) size_.width = width;
  if (height > 0) size_.height = height;
  const bool sized = size_.width > 0 && size_.height > 0;
  // A lent plane goes before the window's size can change, which frees its buffer.
  if (lent_ && !SameSize(backPlane_, size_)) {
    backPlane_.CreateBlank(0, 0);
    lent_ = false;
  }
  if (!sized) {
    backPlane_.CreateBlank(0, 0);
  } else if (!SameSize(backPlane_, size_)) {
    backPlane_.CreateBlank(size_.width, size_.height);
  }
  if (window_ != nullptr && window_->Exists()) {
    const KitSize client = window_->GetClientSize();
    if (client.width != size_.width || client.height != size_.height) {
      const KitPoint corner = CentredOuterTopLeft(GetPlatformBackend().GetScreenSize(), size_);
      window_->PlaceAndShow(&corner, size_);
    }
    if (sized && !lent_) {
      // Drawn where it is shown, when the window lends its pixels: black, as a new plane is.
      lent_ = backPlane_.SurfaceOf()->BorrowWindowPixels(
                  GetPlatformBackend(), window_->GetPlatformId(), size_) !=
              WindowPixels::Unavailable;
      if (lent_) backPlane_.FillPlane(nullptr);
    }
  }
  ShowAllAnew();
  return 0;
}

bool CFastDraw::SameSize(const CFastPlane& plane, KitSize size) {
  return plane.GetWidth() == size.width && plane.GetHeight() == size.height;
}

int CFastDraw::PresentBackPlane(const KitRect* part, bool) {
  // The frame's drawing, where it changed anything.
  recorder_.EndFrame(changed_);
  unshown_.Add(changed_);
  if (!backPlane_.HasImage() || window_ == nullptr || !window_->Exists()) return 0;
  if (!window_->IsShown() || minimised_) return 0;
  if (activationPending_) {
    activationPending_ = false;
    if (CWindowedApp* app = CAppManager::GetCurrentApp()) app->PumpAndContinue();
    return 0;
  }
  IPlatformBackend& backend = GetPlatformBackend();
  if (lent_) {
    switch (backPlane_.SurfaceOf()->BorrowWindowPixels(backend, window_->GetPlatformId(), size_)) {
      case WindowPixels::Lent:
        break;
      case WindowPixels::Renewed:
        // The frame went with the old buffer; the next one is drawn into the new one.
        backPlane_.FillPlane(nullptr);
        ShowAllAnew();
        return 0;
      case WindowPixels::Unavailable:
        lent_ = false;
        backPlane_.CreateBlank(size_.width, size_.height);
        ShowAllAnew();
        return 0;
    }
  }
  const KitRect whole{0, 0, backPlane_.GetWidth(), backPlane_.GetHeight()};
  const std::optional<KitRect> area = ClipToPlane(part != nullptr ? *part : whole,
                                                  KitSize{whole.right, whole.bottom});
  if (!area) return 0;
  unshown_.CutTo(*area, shown_);
  if (!shown_.empty()) {
    backend.PresentPixels(window_->GetPlatformId(),
                          std::as_const(*backPlane_.SurfaceOf()).Pixels(), shown_.data(),
                          shown_.size());
  }
  // What a part leaves out stays to be shown; what it showed is shown again later, at worst.
  if (RectContains(*area, whole)) unshown_.Clear();
  return 0;
}

void CFastDraw::ShowAllAnew() {
  // The next frame puts the whole plane into what is unshown; what a plane of another size left
  // unshown would only add rectangles around parts of it.
  unshown_.Clear();
  recorder_.RedrawAll();
}

intptr_t CFastDraw::HookMessage(HWND, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case WM_ACTIVATEAPP:
      if (wParam != 0) {
        activationPending_ = true;
        ShowAllAnew();
      }
      break;
    case WM_SIZE:
      minimised_ = wParam == SIZE_MINIMIZED;
      ShowAllAnew();
      break;
    case WM_PAINT:
      ShowAllAnew();
      break;
    default:
      break;
  }
  return 0;
}
