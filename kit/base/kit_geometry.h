// Game kit: points, sizes and rectangles in pixels. Rectangles are left, top, right, bottom with
// right and bottom exclusive.
#pragma once

#include <cstdint>

struct KitPoint {
  int32_t x = 0;
  int32_t y = 0;
};

struct KitSize {
  int32_t width = 0;
  int32_t height = 0;
};

struct KitRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};
