// Game kit: the window messages that the kit dispatches through a window's hooks, with the
// parameter conventions it uses for them.
#pragma once

#include <cstdint>

#include "kit/base/kit_geometry.h"

constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_SIZE = 0x0005;         // wParam: SIZE_RESTORED or SIZE_MINIMIZED
constexpr uint32_t WM_PAINT = 0x000F;        // what the window showed is lost: show it anew
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_ACTIVATEAPP = 0x001C;  // wParam: 1 activated, 0 deactivated
constexpr uint32_t WM_MOUSEMOVE = 0x0200;    // wParam: button flags; lParam: client point
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;  // lParam: client point
constexpr uint32_t WM_LBUTTONUP = 0x0202;    // lParam: client point
constexpr uint32_t WM_MOUSELEAVE = 0x02A3;   // the pointer has left the client area

constexpr uintptr_t SIZE_RESTORED = 0;
constexpr uintptr_t SIZE_MINIMIZED = 1;

constexpr uintptr_t MK_LBUTTON = 0x0001;
constexpr uintptr_t MK_RBUTTON = 0x0002;

// A client point packed into lParam: x in the low 32 bits, y in the high 32 bits.
inline intptr_t PointToLParam(int32_t x, int32_t y) {
  const uint64_t packed = (static_cast<uint64_t>(static_cast<uint32_t>(y)) << 32) |
                          static_cast<uint64_t>(static_cast<uint32_t>(x));
  return static_cast<intptr_t>(packed);
}

inline KitPoint PointFromLParam(intptr_t lParam) {
  const uint64_t packed = static_cast<uint64_t>(lParam);
  KitPoint point;
  point.x = static_cast<int32_t>(static_cast<uint32_t>(packed & 0xFFFFFFFFu));
  point.y = static_cast<int32_t>(static_cast<uint32_t>(packed >> 32));
  return point;
}

static_assert(sizeof(intptr_t) == 8, "a client point needs a 64-bit lParam");
