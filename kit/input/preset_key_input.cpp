// Game kit: the preset virtual keys.
#include "kit/input/preset_key_input.h"

namespace {

// The physical key of each virtual key, by number.
constexpr PlatformKey kPresetKeys[] = {PlatformKey::Escape};
constexpr int kPresetKeyCount = sizeof kPresetKeys / sizeof kPresetKeys[0];

}  // namespace

CPresetKeyInput::CPresetKeyInput(bool backgroundReading) : keyboard_(backgroundReading) {
  // The loops run over the table but index seenPresses_, which the header sizes, so the two
  // lengths must agree.
  static_assert(kPresetKeyCount == kVirtualKeys, "one press count per virtual key");
  for (int key = 0; key < kPresetKeyCount; ++key) {
    seenPresses_[key] = keyboard_.CountPresses(kPresetKeys[key]);
  }
}

void CPresetKeyInput::PollKeyboard() {
  previous_ = current_;
  current_ = 0;
  pressedSince_ = 0;
  for (int key = 0; key < kPresetKeyCount; ++key) {
    const CKeyInput::Reading reading = keyboard_.ReadKey(kPresetKeys[key]);
    if (reading.down) current_ |= 1u << key;
    // Tested for difference, not for growth, because the count wraps: going from 4294967295 to 0
    // is still a press.
    if (reading.readable && reading.presses != seenPresses_[key]) pressedSince_ |= 1u << key;
    // Stored even when unreadable: if the count goes from 3 to 5 without focus, the next readable
    // poll compares with 5 and reports nothing.
    seenPresses_[key] = reading.presses;
  }
}

bool CPresetKeyInput::IsDownIn(uint32_t states, int virtualKey) {
  // The range test also keeps the shift below within the width of the mask.
  if (virtualKey < 0 || virtualKey >= kPresetKeyCount) return false;
  return (states & (1u << virtualKey)) != 0;
}

bool CPresetKeyInput::IsPressed(int virtualKey) const { return IsDownIn(current_, virtualKey); }

bool CPresetKeyInput::IsNewlyPressed(int virtualKey) const {
  // A tap between polls leaves both states up, but a count going from 3 to 4 sets this bit.
  return (IsDownIn(current_, virtualKey) && !IsDownIn(previous_, virtualKey)) ||
         IsDownIn(pressedSince_, virtualKey);
}
