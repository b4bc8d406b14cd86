// Game kit: the keyboard.
#include "kit/input/key_input.h"

#include "kit/app/app_manager.h"
#include "kit/app/window.h"
#include "kit/base/error_sink.h"

CKeyInput::CKeyInput(bool backgroundReading)
    : window_(CAppManager::GetCurrentWindow()), backgroundReading_(backgroundReading) {
  if (window_ == nullptr) WriteKitError("CKeyInput: no window to open the keyboard for");
}

uint32_t CKeyInput::CountPresses(PlatformKey key) const {
  // Tested at every call, because the window can close while this object lives.
  if (window_ == nullptr || !window_->Exists()) return 0;
  return GetPlatformBackend().CountKeyPresses(key);
}

CKeyInput::Reading CKeyInput::ReadKey(PlatformKey key) const {
  Reading reading;
  if (window_ == nullptr || !window_->Exists()) return reading;
  IPlatformBackend& backend = GetPlatformBackend();
  // Taken before the focus test, so that the early return below still carries the count while
  // readable and down stay false. With background reading the focus is not asked for at all.
  reading.presses = CountPresses(key);
  if (!backgroundReading_ && !backend.HasKeyboardFocus(window_->GetPlatformId())) return reading;
  reading.readable = true;
  reading.down = backend.IsKeyDown(key);
  return reading;
}
