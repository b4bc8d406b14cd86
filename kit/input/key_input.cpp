// Game kit: the keyboard.
#include "kit/input/key_input.h"

#include "kit/app/app_manager.h"
#include "kit/app/window.h"
#include "kit/base/error_sink.h"

CKeyInput::CKeyInput(bool backgroundReading)
    : window_(CAppManager::GetCurrentWindow()), backgroundReading_(backgroundReading) {
  if (window_ == nullptr) WriteKitError("CKeyInput: no window to open the keyboard for");
}

bool CKeyInput::IsKeyDown(PlatformKey key) const {
  if (window_ == nullptr || !window_->Exists()) return false;
  IPlatformBackend& backend = GetPlatformBackend();
  if (!backgroundReading_ && !backend.HasKeyboardFocus(window_->GetPlatformId())) return false;
  return backend.IsKeyDown(key);
}
