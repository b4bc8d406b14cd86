// Benchmarks: the SDL backend with scripted input.
#include "bench/bench_backend.h"

#include "kit/sdl/sdl_backend.h"

namespace {

// Forwards platform calls to the SDL backend but swaps the real pointer for a scripted one. The
// script methods append events to a queue and move the remembered pointer; PollEvent hands out
// SDL's other events first and then that queue, and GetPointerInClient answers from the remembered
// position. The keyboard stays real. Two forwarded calls also drive the bench: the focus query
// starts a pass and runs its hook, and a present is counted and then reported to the other hook.
bool IsPointerEvent(PlatformEventKind kind) {
  switch (kind) {
    case PlatformEventKind::PointerMoved:
    case PlatformEventKind::PointerLeft:
    case PlatformEventKind::LeftButtonDown:
    case PlatformEventKind::LeftButtonUp:
      return true;
    default:
      return false;
  }
}

}  // namespace

CBenchBackend::CBenchBackend() : sdl_(GetSdlBackend()) { SetPlatformBackendForTesting(this); }

CBenchBackend::~CBenchBackend() { SetPlatformBackendForTesting(nullptr); }

void CBenchBackend::Queue(PlatformEventKind kind, int32_t x, int32_t y, uint32_t buttons) {
  PlatformEvent event;
  event.kind = kind;
  // The id is taken at queueing time, so input queued before CreateHiddenWindow carries window 0.
  event.window = window_;
  event.x = x;
  event.y = y;
  event.buttons = buttons;
  scripted_.push_back(event);
  // A close request passes 0, 0 only as filler, so it must not move the pointer. For other events
  // the pointer moves now, before PollEvent delivers them.
  if (kind != PlatformEventKind::CloseRequest) {
    pointer_ = KitPoint{x, y};
    pointerScripted_ = true;
  }
}

void CBenchBackend::MovePointer(int32_t x, int32_t y, bool leftHeld) {
  Queue(PlatformEventKind::PointerMoved, x, y, leftHeld ? kPlatformLeftButton : 0);
}

void CBenchBackend::PressLeft(int32_t x, int32_t y) {
  Queue(PlatformEventKind::LeftButtonDown, x, y, kPlatformLeftButton);
}

// The button mask tells the state after the event: the left button at a press, 0 at a release.
void CBenchBackend::ReleaseLeft(int32_t x, int32_t y) {
  Queue(PlatformEventKind::LeftButtonUp, x, y, 0);
}

void CBenchBackend::RequestClose() { Queue(PlatformEventKind::CloseRequest, 0, 0, 0); }

bool CBenchBackend::StartVideo(const std::string& windowClass) {
  return sdl_.StartVideo(windowClass);
}

void CBenchBackend::StopVideo() { sdl_.StopVideo(); }

PlatformWindowId CBenchBackend::CreateHiddenWindow(const PlatformWindowSpec& spec) {
  window_ = sdl_.CreateHiddenWindow(spec);
  return window_;
}

void CBenchBackend::DestroyWindow(PlatformWindowId window) { sdl_.DestroyWindow(window); }

void CBenchBackend::SetWindowIcon(PlatformWindowId window, const uint8_t* bmpBytes, size_t size) {
  sdl_.SetWindowIcon(window, bmpBytes, size);
}

void CBenchBackend::PlaceAndShowWindow(PlatformWindowId window, const KitPoint* outerTopLeft,
                                       KitSize client) {
  sdl_.PlaceAndShowWindow(window, outerTopLeft, client);
}

void CBenchBackend::HideWindow(PlatformWindowId window) { sdl_.HideWindow(window); }

void CBenchBackend::RaiseWindow(PlatformWindowId window) { sdl_.RaiseWindow(window); }

KitSize CBenchBackend::GetScreenSize() { return sdl_.GetScreenSize(); }

KitPoint CBenchBackend::GetClientOrigin(PlatformWindowId window) {
  return sdl_.GetClientOrigin(window);
}

bool CBenchBackend::GetPointerInClient(PlatformWindowId, KitPoint& point) {
  // Until the script has given a position, the call fails and leaves point untouched.
  if (!pointerScripted_) return false;
  point = pointer_;
  return true;
}

bool CBenchBackend::PollEvent(PlatformEvent& event) {
  while (sdl_.PollEvent(event)) {
    // Dropping an event must not end the poll, or the caller would take the queue as drained while
    // SDL still holds events.
    if (IsPointerEvent(event.kind)) continue;
    if (event.kind == PlatformEventKind::FocusGained) ++activations_;
    return true;
  }
  // Scripted events come out in the order queued, one per call, once SDL has nothing left to
  // deliver.
  if (scripted_.empty()) return false;
  event = scripted_.front();
  scripted_.pop_front();
  return true;
}

void CBenchBackend::PresentPixels(PlatformWindowId window, const CPixelStore& pixels,
                                  const KitRect* part) {
  sdl_.PresentPixels(window, pixels, part);
  ++presents_;
  if (presentHook_) presentHook_(presents_);
}

WindowPixels CBenchBackend::LendWindowPixels(PlatformWindowId window, KitSize size,
                                             CPixelStore& pixels) {
  return sdl_.LendWindowPixels(window, size, pixels);
}

void CBenchBackend::ConfineCursor(PlatformWindowId window, const KitRect* screenBox) {
  sdl_.ConfineCursor(window, screenBox);
}

void CBenchBackend::SetSystemCursorVisible(bool visible) { sdl_.SetSystemCursorVisible(visible); }

bool CBenchBackend::IsKeyDown(PlatformKey key) { return sdl_.IsKeyDown(key); }

uint32_t CBenchBackend::CountKeyPresses(PlatformKey key) { return sdl_.CountKeyPresses(key); }

bool CBenchBackend::HasKeyboardFocus(PlatformWindowId window) {
  // The hook runs before the count goes up, so the first pass is number 0. Every call counts as a
  // pass, so a second focus query within one pass would shift the script.
  if (passHook_) passHook_(passes_);
  ++passes_;
  return sdl_.HasKeyboardFocus(window);
}
