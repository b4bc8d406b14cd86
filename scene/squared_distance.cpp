// Page-peel scene: the exact squared distance between two points anywhere in int32.
#include "scene/squared_distance.h"

namespace {

// |a - b| as an unsigned 64-bit value (at most 2^32 - 1).
uint64_t AxisDistance(int32_t a, int32_t b) {
  const int64_t difference = static_cast<int64_t>(a) - static_cast<int64_t>(b);
  return static_cast<uint64_t>(difference < 0 ? -difference : difference);
}

}  // namespace

SquaredDistance SquaredDistanceBetween(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const uint64_t dx = AxisDistance(x1, x2);
  const uint64_t dy = AxisDistance(y1, y2);
  const uint64_t squareX = dx * dx;  // below 2^64
  const uint64_t squareY = dy * dy;
  SquaredDistance result;
  result.low = squareX + squareY;  // wraps modulo 2^64; the carry goes to high
  result.high = result.low < squareX ? 1 : 0;
  return result;
}

bool operator<(const SquaredDistance& a, const SquaredDistance& b) {
  return a.high != b.high ? a.high < b.high : a.low < b.low;
}

bool operator==(const SquaredDistance& a, const SquaredDistance& b) {
  return a.high == b.high && a.low == b.low;
}
