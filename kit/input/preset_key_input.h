// Game kit: CPresetKeyInput, virtual keys over the keyboard, polled once per frame. Virtual key 0
// is Esc; no other virtual key is assigned, and unassigned ones read as up. A key that went down
// and up again between two polls is latched: the later poll reads it as newly pressed.
#pragma once

#include <cstdint>

#include "kit/input/key_input.h"

class CPresetKeyInput {
 public:
  explicit CPresetKeyInput(bool backgroundReading = false);

  // Reads the keyboard, keeping the states of the previous poll.
  void PollKeyboard();

  // Down at the last poll.
  bool IsPressed(int virtualKey) const;
  // Down at the last poll and up at the one before, or gone down since the one before (a tap
  // between the two), so one press counts once. Presses while the keys cannot be read, or
  // before the keyboard was opened, do not count.
  bool IsNewlyPressed(int virtualKey) const;

 private:
  static constexpr int kVirtualKeys = 1;
  static bool IsDownIn(uint32_t states, int virtualKey);

  CKeyInput keyboard_;
  uint32_t current_ = 0;   // bit n: virtual key n
  uint32_t previous_ = 0;
  uint32_t pressedSince_ = 0;  // went down since the previous poll
  uint32_t seenPresses_[kVirtualKeys] = {};  // the keys' press counts at the last poll
};
