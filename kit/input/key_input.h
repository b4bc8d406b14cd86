// Game kit: CKeyInput, the keyboard of the calling thread's window. Keys are read only while that
// window has the keyboard focus, unless background reading was asked for; with no window to open
// the keyboard for, every key reads as up.
#pragma once

#include "kit/platform/platform_backend.h"

class CWindow;

class CKeyInput {
 public:
  explicit CKeyInput(bool backgroundReading);
  CKeyInput(const CKeyInput&) = delete;
  CKeyInput& operator=(const CKeyInput&) = delete;

  struct Reading {
    bool readable = false;  // false: no keyboard, or no focus without background reading
    bool down = false;      // down now; never while unreadable
    uint32_t presses = 0;   // how often it has gone down so far, wrapping (counted even while
                            // unreadable, so that a reader can pass over those presses)
  };

  Reading ReadKey(PlatformKey key) const;
  // Reading::presses alone, without asking for the focus.
  uint32_t CountPresses(PlatformKey key) const;

 private:
  CWindow* window_;
  bool backgroundReading_;
};
