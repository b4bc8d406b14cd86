// Art generator: Windows BMP files, uncompressed: 24-bit pictures and 8-bit palettised icons.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pixel_image.h"

namespace art {

// The bytes of a 24-bit uncompressed BMP of `image` (bottom-up rows, each padded to 4 bytes).
std::vector<uint8_t> EncodeBmp24(const PixelImage& image);

// The bytes of an 8-bit palettised BMP: `indexes` holds one palette index per pixel, row by row
// from the top; the palette has 256 entries.
std::vector<uint8_t> EncodeBmp8(int width, int height, const std::vector<uint8_t>& indexes,
                                const std::array<Rgb, 256>& palette);

// Reads a 24-bit uncompressed BMP; throws on anything else.
PixelImage DecodeBmp24(const std::vector<uint8_t>& bytes);

// Whole-file helpers; both throw on failure.
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadFileBytes(const std::string& path);

}  // namespace art
