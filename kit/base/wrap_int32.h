// Game kit: 32-bit two's-complement arithmetic that wraps instead of overflowing.
//
// Positions and rectangles come from settings, the pointer and the window system and may lie
// anywhere in int32, so sums, differences and products of them are taken modulo 2^32 through
// unsigned arithmetic and read back as signed. Every place where positions wrap uses these.
#pragma once

#include <cstdint>

inline int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

inline int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
