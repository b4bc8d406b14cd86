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

  // Whether `key` is down now.
  bool IsKeyDown(PlatformKey key) const;

 private:
  CWindow* window_;
  bool backgroundReading_;
};
