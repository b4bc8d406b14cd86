// Game kit: CWindowHook, one link of a window's message-hook chain.
#pragma once

#include <cstdint>

#include "kit/app/window_handle.h"

class CWindowHook {
 public:
  virtual ~CWindowHook() = default;
  // Sees one message of `window`. A nonzero answer ends the chain and is the message's result;
  // 0 passes the message on to the next hook and, after the last, to the window's own handling.
  virtual intptr_t HookMessage(HWND window, uint32_t message, uintptr_t wParam,
                               intptr_t lParam) = 0;
};
