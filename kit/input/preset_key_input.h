// Game kit: CPresetKeyInput, virtual keys over the keyboard, polled once per frame. Virtual key 0
// is Esc; no other virtual key is assigned, and unassigned ones read as up.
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
  // Down at the last poll and up at the one before, so one press counts once.
  bool IsNewlyPressed(int virtualKey) const;

 private:
  static bool IsDownIn(uint32_t states, int virtualKey);

  CKeyInput keyboard_;
  uint32_t current_ = 0;   // bit n: virtual key n
  uint32_t previous_ = 0;
};
