// Game kit: the layouts of true-colour BMP pixels (16, 24 and 32 bits) that the BMP decoder
// reads, and how their channels become 8 bits. Internal to the decoder (bmp_decoder.h).
#pragma once

#include <cstdint>
#include <optional>

// Where one channel sits in a pixel: (pixel >> shift), `bits` wide.
struct BmpChannel {
  uint32_t shift;
  uint32_t bits;
};

// Where red, green and blue sit. `splitGreen`: the green of the 5-6-5 layout, whose 8-bit value
// is made from its top three and its bottom three bits apart (BmpChannelValue).
struct BmpLayout {
  BmpChannel red;
  BmpChannel green;
  BmpChannel blue;
  bool splitGreen = false;
};

// The layout of uncompressed pixels of `bits` (16, 24 or 32) without bit fields: 5-5-5,
// blue-green-red bytes, and 8-8-8 under an unused top byte.
BmpLayout PlainBmpLayout(uint32_t bits);

// The layout of pixels of `bits` (16, 24 or 32) when the header asks for a compression that is
// none of the known ones, which leaves the bit fields empty: as PlainBmpLayout, but 5-6-5 for 16.
BmpLayout UnfieldedBmpLayout(uint32_t bits);

// The layout that the bit fields `masks` (red, green, blue, alpha; alpha 0 when the header has
// none) give to pixels of `bits` (8, 16, 24 or 32); none when they give no layout that is read. A
// red mask of 0 gives UnfieldedBmpLayout (8 bits: see IsPaletteBitFields); otherwise the masks must
// be one of the known layouts, each with the alpha masks it allows (for 24 bits the red mask
// alone decides); the alpha never changes a colour.
std::optional<BmpLayout> BitFieldLayout(uint32_t bits, const uint32_t masks[4]);

// Whether bit fields on an image of 8 bits or fewer leave it indexed: a red mask of 0.
bool IsPaletteBitFields(const uint32_t masks[4]);

// The 8-bit value of `value`, a channel of `channel.bits` bits (at most 10).
uint32_t BmpChannelValue(uint32_t value, const BmpChannel& channel, bool splitGreen);
