// Game kit, SDL backend: where the real pointer is, and the cursor box that holds it.
//
// SDL on X11 confines the pointer with the X server's pointer barriers. They stop a pointer that
// moves out of the box, but a pointer that is outside when the box is set stays free, and so does
// one on the box's right or bottom edge (which lie outside it); they stop no absolute motion (a
// tablet, a remote desktop, XTest) and no warp. SDL sets them only for a window that has the
// input focus, and ignores a warp into a window whose box is set. So the backend brings the
// pointer into the box itself: when a box is set, when SDL applies it late, and whenever it
// reads the pointer.
#pragma once

#include "kit/base/kit_geometry.h"
#include "kit/sdl/cursor_box.h"

struct SDL_Window;

// Where the pointer is now, relative to the top-left pixel of the window's client area: on X11
// asked of the X server at the call, so never older than the call. First, when the window's box
// is in force and the pointer lies outside it, the pointer is brought to the nearest pixel
// inside, and that is where it is. False when SDL cannot tell.
bool ReadHeldPointer(SDL_Window* window, KitPoint& point);

// Sets the window's cursor box (client pixels) and brings the pointer into it; nullptr frees it.
// The box in force already is not set again, nor the pointer read: SDL remakes the barriers at
// every set, and a move in between goes through. A pointer that has got out of the box meanwhile
// comes back when it is next read.
void SetWindowCursorBox(SDL_Window* window, const KitBox* box);
