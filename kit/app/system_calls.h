// Game kit: the few window-system calls that the system makes itself, on this platform.
#pragma once

#include <cstdint>

#include "kit/app/window_handle.h"
#include "kit/app/window_messages.h"
#include "kit/base/kit_geometry.h"

// Steps the calling thread's cursor display count down (false) or up (true) and returns the new
// count; the system cursor is hidden over the window while the count is below 0.
int ShowCursor(bool show);

// Dispatches `message` to the window's hooks before it returns; the hooks' answer is the result
// (0 for a null window).
intptr_t SendMessageA(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Converts a point in the window's client pixels to screen pixels in place. True on success.
bool ClientToScreen(HWND window, KitPoint* point);

// Confines the pointer to `screenRect` (screen pixels, right and bottom exclusive; a box of no
// width or height confines to that line); nullptr frees it. The box belongs to the calling
// thread's window and is freed when that window goes. True on success.
bool ClipCursor(const KitRect* screenRect);

// Milliseconds of the kit clock, unsigned 32-bit.
uint32_t GetTickCount();
