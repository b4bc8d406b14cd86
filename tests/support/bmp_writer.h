// Test support: small Windows BMP files built in memory, for image fixtures.
//
// Pixels are given top row first, left to right: true-colour pixels as 0xRRGGBB (0xAARRGGBB for
// 32 bits), palettised ones as palette indices, the palette as 0xRRGGBB entries. The files have
// the common 40-byte info header and bottom-up rows padded to 4 bytes, as most programs write
// them. To break a file on purpose, overwrite a field at one of the offsets below with PutLe16 /
// PutLe32, or cut the vector short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bmp {
constexpr size_t kFileSizeAt = 2;
constexpr size_t kPixelOffsetAt = 10;
constexpr size_t kInfoSizeAt = 14;
constexpr size_t kWidthAt = 18;
constexpr size_t kHeightAt = 22;
constexpr size_t kBitCountAt = 28;
constexpr size_t kCompressionAt = 30;
constexpr size_t kColorsUsedAt = 46;
constexpr size_t kPaletteAt = 54;  // and the pixels of a true-colour file
}  // namespace bmp

// 24 bits per pixel.
std::vector<uint8_t> MakeBmp24(int32_t width, int32_t height, const std::vector<uint32_t>& pixels);

// 32 bits per pixel, uncompressed, the top byte of each pixel stored as given.
std::vector<uint8_t> MakeBmp32(int32_t width, int32_t height, const std::vector<uint32_t>& pixels);

// 1, 4 or 8 bits per pixel with `palette` (its size is the file's colours-used count).
std::vector<uint8_t> MakeBmpIndexed(int bitsPerPixel, int32_t width, int32_t height,
                                    const std::vector<uint32_t>& palette,
                                    const std::vector<uint8_t>& indices);

// Run-length encoded, 8 (RLE8) or 4 (RLE4) bits per pixel: `encoded` is the stream as stored in
// the file (count/value pairs and escapes, bottom row first), written as given.
std::vector<uint8_t> MakeBmpRle(int bitsPerPixel, int32_t width, int32_t height,
                                const std::vector<uint32_t>& palette,
                                const std::vector<uint8_t>& encoded);

void PutLe16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value);
void PutLe32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value);

// The bytes as a string, for CScratchDirectory::WriteFile.
std::string AsString(const std::vector<uint8_t>& bytes);
