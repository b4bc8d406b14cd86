// Page-peel scene: the exact squared distance between two points anywhere in int32.
//
// A difference of two int32 values needs 33 bits and the sum of two squares 65, so the square of
// each axis is kept in 64 bits and their sum carries into a second word. Values compare exactly.
#pragma once

#include <cstdint>

struct SquaredDistance {
  uint64_t high = 0;  // the carry of the sum: 0 or 1
  uint64_t low = 0;
};

SquaredDistance SquaredDistanceBetween(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

bool operator<(const SquaredDistance& a, const SquaredDistance& b);
bool operator==(const SquaredDistance& a, const SquaredDistance& b);
