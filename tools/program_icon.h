// Art generator: the program's icon, a small framed painting whose indigo cloth is peeling up
// at one corner.
#pragma once

#include "palette_quantizer.h"

namespace art {

constexpr int kIconSize = 32;

// The 32 x 32 icon in 256 colours, opaque.
PalettisedImage DrawProgramIcon();

}  // namespace art
