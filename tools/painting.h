// Art generator: the picture under the cloth, a dawn over a snow-capped mountain and its lake,
// with a cherry branch and a small pagoda, inside a gilt frame.
#pragma once

#include <cairo.h>

namespace art {

// Draws the framed painting at kPaintingFrame, in client coordinates.
void DrawFramedPainting(cairo_t* cr);

}  // namespace art
