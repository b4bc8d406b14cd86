// Art generator: the cursor sheet, cells of 32 x 32 pixels: the grab hint in (2, 0), and in
// row 1 the open hand, the hand over the corner, the grabbing hand and the second hand.
#pragma once

#include "pixel_image.h"

namespace art {

// The whole sheet, 128 x 64, keyed with kKeyColour (cell (0, 0) is all key). Each drawn cell
// keeps its last column and row free, since only 31 x 31 pixels of a cell are ever drawn.
PixelImage DrawCursorSheet();

}  // namespace art
