// Game kit: the layouts of true-colour BMP pixels (see bmp_layouts.h).
#include "kit/draw/bmp_layouts.h"

namespace {

constexpr BmpLayout k555{{10, 5}, {5, 5}, {0, 5}};
constexpr BmpLayout k565{{11, 5}, {5, 6}, {0, 5}, true};
constexpr BmpLayout kBgr24{{16, 8}, {8, 8}, {0, 8}};
constexpr BmpLayout kXrgb32{{16, 8}, {8, 8}, {0, 8}};

// Bit fields that are read: the masks, the alpha masks allowed with them, and the layout.
struct KnownFields {
  uint32_t red;
  uint32_t green;
  uint32_t blue;
  uint32_t alphas[2];  // the allowed alpha masks; a second entry equal to the first adds none
  BmpLayout layout;
};

constexpr KnownFields kFields16[] = {
    {0x7C00, 0x03E0, 0x001F, {0, 0x8000}, {{10, 5}, {5, 5}, {0, 5}}},
    {0x001F, 0x03E0, 0x7C00, {0, 0x8000}, {{0, 5}, {5, 5}, {10, 5}}},
    {0xF800, 0x07E0, 0x001F, {0, 0}, k565},
    // Taken as the 5-6-5 layout, whatever these masks say.
    {0x003F, 0x07C0, 0xF800, {0, 0}, k565},
    {0x001F, 0x07E0, 0xF800, {0, 0}, {{0, 5}, {5, 6}, {11, 5}}},
    {0xF800, 0x07C0, 0x003E, {0x0001, 0x0001}, {{11, 5}, {6, 5}, {1, 5}}},
    {0x003E, 0x07C0, 0xF800, {0x0001, 0x0001}, {{1, 5}, {6, 5}, {11, 5}}},
    {0x0F00, 0x00F0, 0x000F, {0xF000, 0xF000}, {{8, 4}, {4, 4}, {0, 4}}},
    {0x000F, 0x00F0, 0x0F00, {0xF000, 0xF000}, {{0, 4}, {4, 4}, {8, 4}}},
    {0xF000, 0x0F00, 0x00F0, {0x000F, 0x000F}, {{12, 4}, {8, 4}, {4, 4}}},
    {0x00F0, 0x0F00, 0xF000, {0x000F, 0x000F}, {{4, 4}, {8, 4}, {12, 4}}},
};

constexpr KnownFields kFields32[] = {
    {0x00FF0000, 0x0000FF00, 0x000000FF, {0, 0xFF000000}, {{16, 8}, {8, 8}, {0, 8}}},
    {0x000000FF, 0x0000FF00, 0x00FF0000, {0, 0xFF000000}, {{0, 8}, {8, 8}, {16, 8}}},
    {0xFF000000, 0x00FF0000, 0x0000FF00, {0, 0x000000FF}, {{24, 8}, {16, 8}, {8, 8}}},
    {0x0000FF00, 0x00FF0000, 0xFF000000, {0, 0x000000FF}, {{8, 8}, {16, 8}, {24, 8}}},
    {0x3FF00000, 0x000FFC00, 0x000003FF, {0xC0000000, 0xC0000000}, {{20, 10}, {10, 10}, {0, 10}}},
};

template <size_t N>
std::optional<BmpLayout> FindFields(const KnownFields (&known)[N], const uint32_t masks[4]) {
  for (const KnownFields& fields : known) {
    if (fields.red == masks[0] && fields.green == masks[1] && fields.blue == masks[2] &&
        (fields.alphas[0] == masks[3] || fields.alphas[1] == masks[3])) {
      return fields.layout;
    }
  }
  return std::nullopt;
}

}  // namespace

BmpLayout PlainBmpLayout(uint32_t bits) {
  if (bits == 16) return k555;
  return bits == 24 ? kBgr24 : kXrgb32;
}

BmpLayout UnfieldedBmpLayout(uint32_t bits) { return bits == 16 ? k565 : PlainBmpLayout(bits); }

bool IsPaletteBitFields(const uint32_t masks[4]) { return masks[0] == 0; }

std::optional<BmpLayout> BitFieldLayout(uint32_t bits, const uint32_t masks[4]) {
  switch (bits) {
    case 8:
      if (masks[0] == 0xE0 && masks[1] == 0x1C && masks[2] == 0x03 && masks[3] == 0) {
        return BmpLayout{{5, 3}, {2, 3}, {0, 2}};
      }
      return std::nullopt;
    case 16:
      if (masks[0] == 0) return k565;
      return FindFields(kFields16, masks);
    case 24:
      // Whole bytes, in one order or the other: the red mask alone decides.
      if (masks[0] == 0 || masks[0] == 0xFF0000) return kBgr24;
      if (masks[0] == 0xFF) return BmpLayout{{0, 8}, {8, 8}, {16, 8}};
      return std::nullopt;
    case 32:
      if (masks[0] == 0) return kXrgb32;
      return FindFields(kFields32, masks);
    default:
      return std::nullopt;
  }
}

uint32_t BmpChannelValue(uint32_t value, const BmpChannel& channel, bool splitGreen) {
  if (channel.bits == 8) return value;
  if (channel.bits == 10) return value >> 2;
  if (splitGreen) {
    // The top three bits scaled as a 6-bit value of their own, the bottom three times four.
    return (value & 0x38u) * 255u / 63u + (value & 0x07u) * 4u;
  }
  const uint32_t max = (1u << channel.bits) - 1u;
  return value * 255u / max;
}
