// Art generator: the base picture, a warm room with a round paper window, a cushion for the cat
// and the framed painting hanging under its rod.
#pragma once

#include "pixel_image.h"

namespace art {

// The whole base picture, kScreenWidth x kScreenHeight, opaque.
PixelImage DrawRoom();

}  // namespace art
