// Game kit: the fields of a Windows BMP file that both the image loader's header check and the
// BMP decoder read, and how they are read. Internal to those two (image_loader.h, bmp_decoder.h).
#pragma once

#include <cstdint>

// The size of the oldest info header, whose width and height are 16 bits.
constexpr uint32_t kBmpCoreHeaderSize = 12;

// The compressions of run-length encoded palette indices.
constexpr uint32_t kBmpCompressionRle8 = 1;
constexpr uint32_t kBmpCompressionRle4 = 2;

// Whether `bits` is a bit count that a BMP file's pixels may have.
inline bool IsKnownBmpBitCount(uint32_t bits) {
  return bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 ||
         bits == 32;
}

// Little-endian fields at `p`.
inline uint32_t BmpLe16(const uint8_t* p) { return uint32_t{p[0]} | uint32_t{p[1]} << 8; }
inline uint32_t BmpLe32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
// A signed 32-bit field, converted through uint32_t without overflow.
inline int64_t BmpLe32Signed(const uint8_t* p) {
  const uint32_t u = BmpLe32(p);
  return u <= 0x7FFFFFFFu ? int64_t{u} : int64_t{u} - (int64_t{1} << 32);
}
