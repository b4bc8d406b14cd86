// Art generator: the character, a ginger cat sitting on its cushion beside the painting.
#pragma once

#include <cairo.h>

namespace art {

// The cat's eyes: open (the Lc image), the two blink frames, and wide with surprise.
enum class EyeLook { kOpen, kHalfClosed, kClosed, kWide };

// Draws the whole cat with the given eyes, in client coordinates.
void DrawCat(cairo_t* cr, EyeLook eyes);

}  // namespace art
