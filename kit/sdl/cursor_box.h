// Game kit: the cursor box in the terms of a window-relative confinement rectangle, and where in
// it a pointer is held.
#pragma once

#include "kit/base/kit_geometry.h"

// A window-relative rectangle as x, y, width, height.
struct KitBox {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// Turns `screenBox` (screen pixels, right and bottom exclusive) into the box relative to a client
// area whose top-left pixel is at `clientOrigin` on the screen. A box of no width or no height (or
// an inverted one) becomes one pixel wide or high at its left or top edge, so that it still
// confines the pointer to that line instead of freeing it.
KitBox ScreenBoxToClientBox(const KitRect& screenBox, KitPoint clientOrigin);

// The part of `box` inside a client area of size `client` (its top-left pixel at 0, 0): the
// window system holds the pointer there, not beyond the window. False when the two do not meet.
bool HeldPartOfBox(const KitBox& box, KitSize client, KitBox& part);

// The pixel of `box` (at least one pixel wide and high) nearest to `point`: each coordinate
// clamped to the box's first to last pixel. A point inside stays where it is.
KitPoint NearestPointInBox(KitPoint point, const KitBox& box);
