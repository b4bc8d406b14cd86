// Game kit: the few window-system calls that the system makes itself, on this platform.
#pragma once

#include <cstdint>

#include "kit/kit_geometry.h"
#include "kit/window_handle.h"

// Window messages that the system sends or the kit dispatches through a window's hooks.
constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_CLOSE = 0x0010;

// Steps the calling thread's cursor display count down (false) or up (true) and returns the new
// count; the system cursor is hidden over the window while the count is below 0.
int ShowCursor(bool show);

// Dispatches `message` to the window's hooks before it returns; the hooks' answer is the result.
intptr_t SendMessageA(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Converts a point in the window's client pixels to screen pixels in place. True on success.
bool ClientToScreen(HWND window, KitPoint* point);

// Confines the pointer to `screenRect` (screen pixels, right and bottom exclusive as given by the
// system; a box of no width or height confines to that line); nullptr frees it. True on success.
bool ClipCursor(const KitRect* screenRect);

// Milliseconds of the kit clock, unsigned 32-bit.
uint32_t GetTickCount();
