// Test support: the scripted platform backend.
#include "support/scripted_platform.h"

#include <algorithm>

#include "kit/platform/pixel_store.h"

// Registers itself for the whole process. The destructor sets the backend to null, not to an
// earlier one, so scripted platforms do not nest.
CScriptedPlatform::CScriptedPlatform() { SetPlatformBackendForTesting(this); }

CScriptedPlatform::~CScriptedPlatform() { SetPlatformBackendForTesting(nullptr); }

// Scripted events go to the newest window, even a destroyed one, because its record stays in
// Windows; before the first window the id is 0.
PlatformWindowId CScriptedPlatform::Target() const {
  return Windows.empty() ? 0 : Windows.back().id;
}

// Skips destroyed windows, so calls that name one are still logged but change no record.
CScriptedPlatform::WindowRecord* CScriptedPlatform::Find(PlatformWindowId window) {
  for (WindowRecord& record : Windows) {
    if (record.id == window && record.exists) return &record;
  }
  return nullptr;
}

void CScriptedPlatform::QueueEvent(const PlatformEvent& event) { events_.push_back(event); }

void CScriptedPlatform::MovePointer(int32_t x, int32_t y) {
  // The position changes at once, so GetPointerInClient sees it before the queued event has been
  // polled.
  pointer_ = KitPoint{x, y};
  PlatformEvent event;
  event.kind = PlatformEventKind::PointerMoved;
  event.window = Target();
  event.x = x;
  event.y = y;
  event.buttons = buttons_;
  QueueEvent(event);
}

void CScriptedPlatform::PressLeft() {
  // Held until ReleaseLeft, so moves queued in between carry the button and read as a drag.
  buttons_ |= kPlatformLeftButton;
  PlatformEvent event;
  event.kind = PlatformEventKind::LeftButtonDown;
  event.window = Target();
  event.x = pointer_.value_or(KitPoint{}).x;
  event.y = pointer_.value_or(KitPoint{}).y;
  QueueEvent(event);
}

void CScriptedPlatform::ReleaseLeft() {
  buttons_ &= ~kPlatformLeftButton;
  PlatformEvent event;
  event.kind = PlatformEventKind::LeftButtonUp;
  event.window = Target();
  event.x = pointer_.value_or(KitPoint{}).x;
  event.y = pointer_.value_or(KitPoint{}).y;
  QueueEvent(event);
}

void CScriptedPlatform::LeavePointer() {
  PlatformEvent event;
  event.kind = PlatformEventKind::PointerLeft;
  event.window = Target();
  QueueEvent(event);
}

// Counts changes from up to down, not calls: true, true, false, true gives two presses. No event
// is queued; keys are read through IsKeyDown and CountKeyPresses.
void CScriptedPlatform::SetEscapeDown(bool down) {
  if (down && !escapeDown_) ++escapePresses_;
  escapeDown_ = down;
}

// Stands for a press and release between two polls: the count rises while IsKeyDown stays false.
// While the key is held, nothing is added.
void CScriptedPlatform::TapEscape() {
  if (!escapeDown_) ++escapePresses_;
}

void CScriptedPlatform::SetKeyboardFocus(bool focused) {
  focused_ = focused;
  PlatformEvent event;
  event.kind = focused ? PlatformEventKind::FocusGained : PlatformEventKind::FocusLost;
  event.window = Target();
  QueueEvent(event);
}

void CScriptedPlatform::RequestClose() {
  PlatformEvent event;
  event.kind = PlatformEventKind::CloseRequest;
  event.window = Target();
  QueueEvent(event);
}

void CScriptedPlatform::Minimise() {
  PlatformEvent event;
  event.kind = PlatformEventKind::Minimised;
  event.window = Target();
  QueueEvent(event);
}

void CScriptedPlatform::Restore() {
  PlatformEvent event;
  event.kind = PlatformEventKind::Restored;
  event.window = Target();
  QueueEvent(event);
}

int CScriptedPlatform::CountOf(const std::string& line) const {
  return static_cast<int>(std::count(Log.begin(), Log.end(), line));
}

// Empties the recordings only. Windows, queued events, pointer and key state, the video count and
// the pump round number carry on.
void CScriptedPlatform::ClearRecord() {
  Log.clear();
  Placements.clear();
  CursorBoxes.clear();
  Presents.clear();
  CursorVisibility.clear();
  ClientOriginQueries = 0;
}

bool CScriptedPlatform::StartVideo(const std::string& windowClass) {
  // Logged before the failure check, so a failed start leaves its line too.
  Log.push_back("StartVideo " + windowClass);
  if (videoFails_) return false;
  // The first start names the class for windows made later; nested starts only raise the count,
  // until StopVideo has brought it back to 0.
  if (VideoStarts == 0) windowClass_ = windowClass;
  ++VideoStarts;
  return true;
}

void CScriptedPlatform::StopVideo() {
  Log.push_back("StopVideo");
  if (VideoStarts > 0) --VideoStarts;
}

PlatformWindowId CScriptedPlatform::CreateHiddenWindow(const PlatformWindowSpec& spec) {
  Log.push_back("CreateHiddenWindow");
  // Failure returns 0, the id that stands for no window, and leaves neither a record nor a used
  // id.
  if (windowFails_) return 0;
  WindowRecord record;
  record.id = nextId_++;
  record.windowClass = windowClass_;
  record.spec = spec;
  record.exists = true;
  Windows.push_back(record);
  return record.id;
}

// The record stays, marked as gone, so a test can look at it after the close. A second call for
// the same window only adds a log line.
void CScriptedPlatform::DestroyWindow(PlatformWindowId window) {
  Log.push_back("DestroyWindow");
  if (WindowRecord* record = Find(window)) {
    record->confined = false;
    record->exists = false;
    record->shown = false;
  }
}

void CScriptedPlatform::SetWindowIcon(PlatformWindowId window, const uint8_t* bmpBytes,
                                      size_t size) {
  Log.push_back("SetWindowIcon");
  if (WindowRecord* record = Find(window)) {
    record->hasIcon = bmpBytes != nullptr && size > 0;
    record->iconSize = size;
  }
}

void CScriptedPlatform::PlaceAndShowWindow(PlatformWindowId window, const KitPoint* outerTopLeft,
                                           KitSize client) {
  Log.push_back("PlaceAndShowWindow");
  Placement placement;
  placement.window = window;
  // A null position means show without moving, and the client origin then stays as it was.
  placement.moved = outerTopLeft != nullptr;
  if (outerTopLeft != nullptr) placement.outerTopLeft = *outerTopLeft;
  placement.client = client;
  Placements.push_back(placement);
  if (outerTopLeft != nullptr && !originFixed_) {
    // The client area starts inside the frame: an outer corner at (100, 50) with an offset of (3,
    // 26) gives (103, 76). A fixed origin is left alone.
    clientOrigin_ = KitPoint{outerTopLeft->x + frameOffset_.x, outerTopLeft->y + frameOffset_.y};
  }
  if (WindowRecord* record = Find(window)) record->shown = true;
}

void CScriptedPlatform::HideWindow(PlatformWindowId window) {
  Log.push_back("HideWindow");
  if (WindowRecord* record = Find(window)) record->shown = false;
}

void CScriptedPlatform::RaiseWindow(PlatformWindowId window) {
  Log.push_back("RaiseWindow");
  if (WindowRecord* record = Find(window)) record->shown = true;
}

KitSize CScriptedPlatform::GetScreenSize() { return screen_; }

KitPoint CScriptedPlatform::GetClientOrigin(PlatformWindowId) {
  ++ClientOriginQueries;
  return clientOrigin_;
}

// When this returns false, point is left untouched.
bool CScriptedPlatform::GetPointerInClient(PlatformWindowId window, KitPoint& point) {
  if (!pointer_ || Find(window) == nullptr) return false;
  point = *pointer_;
  return true;
}

// A round spans the calls up to the one that finds the queue empty. With one event queued, the
// first call returns true and the second returns false and closes the round; the call after that
// opens the next.
bool CScriptedPlatform::PollEvent(PlatformEvent& event) {
  if (!roundOpen_) {
    roundOpen_ = true;
    Log.push_back("PumpRound");
    // Runs before the queue is looked at, so events the script adds are handed out in this same
    // round.
    if (pumpScript_) pumpScript_(pumpRound_);
    ++pumpRound_;
  }
  if (events_.empty()) {
    roundOpen_ = false;
    return false;
  }
  event = events_.front();
  events_.pop_front();
  return true;
}

// Copies the whole store, whatever the window and rectangle given. Without KeepPresentedPixels
// just the size is recorded, which spares long runs the copying.
void CScriptedPlatform::PresentPixels(PlatformWindowId, const CPixelStore& pixels,
                                      const KitRect*) {
  Log.push_back("PresentPixels");
  Present present;
  present.width = pixels.Width();
  present.height = pixels.Height();
  if (!KeepPresentedPixels) {
    Presents.push_back(std::move(present));
    return;
  }
  uint64_t checksum = 0xCBF29CE484222325u;
  for (int32_t y = 0; y < present.height; ++y) {
    for (int32_t x = 0; x < present.width; ++x) {
      const uint32_t pixel = pixels.Row(y)[x];
      present.pixels.push_back(pixel);
      // Multiplying after each xor makes the order of the pixels matter; overflow wraps, as
      // unsigned arithmetic does. The size is not mixed in, so 2 x 1 and 1 x 2 images of the same
      // pixels share a checksum.
      checksum = (checksum ^ pixel) * 0x100000001B3u;
    }
  }
  present.checksum = checksum;
  Presents.push_back(std::move(present));
}

// A null box frees the cursor, and is recorded as a CursorBoxes entry of its own.
void CScriptedPlatform::ConfineCursor(PlatformWindowId window, const KitRect* screenBox) {
  Log.push_back(screenBox != nullptr ? "ConfineCursor" : "FreeCursor");
  CursorBox box;
  box.freed = screenBox == nullptr;
  if (screenBox != nullptr) box.screenBox = *screenBox;
  CursorBoxes.push_back(box);
  if (WindowRecord* record = Find(window)) record->confined = screenBox != nullptr;
}

void CScriptedPlatform::SetSystemCursorVisible(bool visible) {
  Log.push_back(visible ? "ShowSystemCursor" : "HideSystemCursor");
  cursorVisible_ = visible;
  // Records every call, even one that changes nothing, so tests can check the exact sequence.
  CursorVisibility.push_back(visible);
}

bool CScriptedPlatform::IsKeyDown(PlatformKey key) {
  Log.push_back("IsKeyDown");
  return key == PlatformKey::Escape && escapeDown_;
}

// A running total that ClearRecord does not reset. Unlike IsKeyDown, this query leaves no log
// line.
uint32_t CScriptedPlatform::CountKeyPresses(PlatformKey key) {
  return key == PlatformKey::Escape ? escapePresses_ : 0;
}

// Focus needs a living window as well, so it reads false once the window is destroyed, whatever
// SetKeyboardFocus last said.
bool CScriptedPlatform::HasKeyboardFocus(PlatformWindowId window) {
  return focused_ && Find(window) != nullptr;
}
