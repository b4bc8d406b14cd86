// Game kit: the preset virtual keys.
#include "kit/input/preset_key_input.h"

namespace {

// The physical key of each virtual key, by number.
constexpr PlatformKey kPresetKeys[] = {PlatformKey::Escape};
constexpr int kPresetKeyCount = sizeof kPresetKeys / sizeof kPresetKeys[0];

}  // namespace

CPresetKeyInput::CPresetKeyInput(bool backgroundReading) : keyboard_(backgroundReading) {}

void CPresetKeyInput::PollKeyboard() {
  previous_ = current_;
  current_ = 0;
  for (int key = 0; key < kPresetKeyCount; ++key) {
    if (keyboard_.IsKeyDown(kPresetKeys[key])) current_ |= 1u << key;
  }
}

bool CPresetKeyInput::IsDownIn(uint32_t states, int virtualKey) {
  if (virtualKey < 0 || virtualKey >= kPresetKeyCount) return false;
  return (states & (1u << virtualKey)) != 0;
}

bool CPresetKeyInput::IsPressed(int virtualKey) const { return IsDownIn(current_, virtualKey); }

bool CPresetKeyInput::IsNewlyPressed(int virtualKey) const {
  return IsDownIn(current_, virtualKey) && !IsDownIn(previous_, virtualKey);
}
