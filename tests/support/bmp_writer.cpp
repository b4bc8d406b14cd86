// Test support: small Windows BMP files built in memory (see bmp_writer.h).
#include "support/bmp_writer.h"

namespace {

// The file header takes 14 bytes and the info header 40. The sum, 54, equals bmp::kPaletteAt.
constexpr size_t kHeadersSize = 14 + 40;

// The two headers for an image whose palette and pixel bytes follow them.
std::vector<uint8_t> Headers(int bitsPerPixel, int32_t width, int32_t height, uint32_t compression,
                             size_t paletteEntries, size_t pixelBytes) {
  // A palette entry takes 4 bytes: with 16 entries the pixels begin at 54 + 64 = 118.
  const size_t pixelOffset = kHeadersSize + paletteEntries * 4;
  // The vector ends where the pixels begin: PutPalette fills room that is already there, and
  // callers append the rows. Header fields not set below stay 0.
  std::vector<uint8_t> bytes(pixelOffset, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLe32(bytes, bmp::kFileSizeAt, static_cast<uint32_t>(pixelOffset + pixelBytes));
  PutLe32(bytes, bmp::kPixelOffsetAt, static_cast<uint32_t>(pixelOffset));
  PutLe32(bytes, bmp::kInfoSizeAt, 40);
  PutLe32(bytes, bmp::kWidthAt, static_cast<uint32_t>(width));
  PutLe32(bytes, bmp::kHeightAt, static_cast<uint32_t>(height));
  PutLe16(bytes, 26, 1);  // planes
  PutLe16(bytes, bmp::kBitCountAt, static_cast<uint16_t>(bitsPerPixel));
  PutLe32(bytes, bmp::kCompressionAt, compression);
  PutLe32(bytes, 34, static_cast<uint32_t>(pixelBytes));
  PutLe32(bytes, bmp::kColorsUsedAt, static_cast<uint32_t>(paletteEntries));
  return bytes;
}

// Headers must have made room for this many entries, otherwise PutLe32 throws. The mask clears the
// top byte, so 0xFF112233 is stored as 33 22 11 00.
void PutPalette(std::vector<uint8_t>& bytes, const std::vector<uint32_t>& palette) {
  for (size_t i = 0; i < palette.size(); ++i) {
    PutLe32(bytes, bmp::kPaletteAt + 4 * i, palette[i] & 0x00FFFFFFu);  // blue, green, red, 0
  }
}

// Rounds the row up to whole 32-bit units. Three pixels of 24 bits are 72 bits: (72 + 31) / 32 = 3
// units, so 12 bytes, 3 of them padding.
size_t RowBytes(int bitsPerPixel, int32_t width) {
  return (static_cast<size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

}  // namespace

// Walks the rows from the last to the first, because the file stores the bottom row first. Too few
// pixels make at() throw std::out_of_range; surplus ones are ignored.
std::vector<uint8_t> MakeBmp24(int32_t width, int32_t height, const std::vector<uint32_t>& pixels) {
  const size_t rowBytes = RowBytes(24, width);
  std::vector<uint8_t> bytes = Headers(24, width, height, 0, 0, rowBytes * height);
  for (int32_t y = height - 1; y >= 0; --y) {
    // Starting from zeros leaves the padding after the last pixel at 0.
    std::vector<uint8_t> row(rowBytes, 0);
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t rgb = pixels.at(static_cast<size_t>(y) * width + x);
      row[3 * x] = static_cast<uint8_t>(rgb);
      row[3 * x + 1] = static_cast<uint8_t>(rgb >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(rgb >> 16);
    }
    bytes.insert(bytes.end(), row.begin(), row.end());
  }
  return bytes;
}

std::vector<uint8_t> MakeBmp32(int32_t width, int32_t height, const std::vector<uint32_t>& pixels) {
  std::vector<uint8_t> bytes = Headers(32, width, height, 0, 0, RowBytes(32, width) * height);
  for (int32_t y = height - 1; y >= 0; --y) {
    for (int32_t x = 0; x < width; ++x) {
      // PutLe32 overwrites and does not grow the vector, so the 4 bytes are added first. Rows of
      // 4-byte pixels need no padding.
      const size_t at = bytes.size();
      bytes.resize(at + 4);
      PutLe32(bytes, at, pixels.at(static_cast<size_t>(y) * width + x));
    }
  }
  return bytes;
}

std::vector<uint8_t> MakeBmpIndexed(int bitsPerPixel, int32_t width, int32_t height,
                                    const std::vector<uint32_t>& palette,
                                    const std::vector<uint8_t>& indices) {
  const size_t rowBytes = RowBytes(bitsPerPixel, width);
  std::vector<uint8_t> bytes =
      Headers(bitsPerPixel, width, height, 0, palette.size(), rowBytes * height);
  PutPalette(bytes, palette);
  // Gives 8, 2 or 1 pixels a byte for 1, 4 or 8 bits.
  const int perByte = 8 / bitsPerPixel;
  for (int32_t y = height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(rowBytes, 0);
    for (int32_t x = 0; x < width; ++x) {
      const uint8_t index = indices.at(static_cast<size_t>(y) * width + x);
      // The leftmost pixel sits in the highest bits of its byte.
      const int shift = (perByte - 1 - x % perByte) * bitsPerPixel;
      // At 4 bits, indices 0xA and 0x5 are shifted by 4 and 0 and make 0xA5. The index is not
      // masked, so it must fit its depth or it spills into a neighbour's bits.
      row[x / perByte] |= static_cast<uint8_t>(index << shift);
    }
    bytes.insert(bytes.end(), row.begin(), row.end());
  }
  return bytes;
}

std::vector<uint8_t> MakeBmpRle(int bitsPerPixel, int32_t width, int32_t height,
                                const std::vector<uint32_t>& palette,
                                const std::vector<uint8_t>& encoded) {
  // Compression 2 is RLE4 and 1 is RLE8. Width and height go into the header without being
  // compared with the encoded stream.
  const uint32_t compression = bitsPerPixel == 4 ? 2 : 1;
  std::vector<uint8_t> bytes =
      Headers(bitsPerPixel, width, height, compression, palette.size(), encoded.size());
  PutPalette(bytes, palette);
  bytes.insert(bytes.end(), encoded.begin(), encoded.end());
  return bytes;
}

// Stores the low byte first: 0x1234 becomes 34 12. An offset outside the vector throws
// std::out_of_range.
void PutLe16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value) {
  bytes.at(offset) = static_cast<uint8_t>(value);
  bytes.at(offset + 1) = static_cast<uint8_t>(value >> 8);
}

void PutLe32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
}

// Built from the byte range, so zero bytes do not end the string.
std::string AsString(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}
