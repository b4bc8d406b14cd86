// Art generator: reduces a picture to at most 256 colours for the 8-bit icon.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pixel_image.h"

namespace art {

struct PalettisedImage {
  std::array<Rgb, 256> palette{};
  std::vector<uint8_t> indexes;  // one per pixel, row by row from the top
};

// Keeps the picture's colours when there are 256 or fewer; otherwise splits the colours by
// median cut into 256 boxes and maps every pixel to the nearest box average.
PalettisedImage Palettise(const PixelImage& image);

}  // namespace art
