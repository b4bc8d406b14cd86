// Game kit: the cursor box in window-relative terms.
#include "kit/sdl/cursor_box.h"

#include <algorithm>
#include <cstdint>

#include "kit/base/wrap_int32.h"

namespace {

// The extent from `low` to `high` (exclusive), at least 1 and at most INT32_MAX.
int32_t ExtentOfAtLeastOne(int32_t low, int32_t high) {
  // In 64 bits because the difference can exceed int32_t: from -2000000000 to 2000000000 is
  // 4000000000, which is cut to INT32_MAX.
  const int64_t extent = static_cast<int64_t>(high) - static_cast<int64_t>(low);
  if (extent < 1) return 1;
  if (extent > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(extent);
}

// The last of `extent` pixels from `first`, in 64 bits: it can lie past INT32_MAX.
int64_t LastPixel(int32_t first, int32_t extent) {
  return static_cast<int64_t>(first) + static_cast<int64_t>(extent) - 1;
}

int32_t Clamp(int32_t value, int32_t first, int64_t last) {
  if (value < first) return first;
  // The narrowing loses nothing: `last` is below `value` here, and not below `first` when the
  // extent is at least 1.
  if (value > last) return static_cast<int32_t>(last);
  return value;
}

}  // namespace

KitBox ScreenBoxToClientBox(const KitRect& screenBox, KitPoint clientOrigin) {
  KitBox box;
  box.x = WrapSub(screenBox.left, clientOrigin.x);
  box.y = WrapSub(screenBox.top, clientOrigin.y);
  // The extents come from the screen edges, as moving the origin does not change them. Left 500
  // and right 700 with the origin at 300 give x 200, width 200.
  box.width = ExtentOfAtLeastOne(screenBox.left, screenBox.right);
  box.height = ExtentOfAtLeastOne(screenBox.top, screenBox.bottom);
  return box;
}

bool HeldPartOfBox(const KitBox& box, KitSize client, KitBox& part) {
  const int64_t left = std::max<int64_t>(box.x, 0);
  const int64_t top = std::max<int64_t>(box.y, 0);
  // Both edges are inclusive pixels. A box at x -20 of width 100 in a client 640 wide runs from 0
  // to min(79, 639) = 79, so the part is 80 wide.
  const int64_t right = std::min<int64_t>(LastPixel(box.x, box.width), int64_t{client.width} - 1);
  const int64_t bottom =
      std::min<int64_t>(LastPixel(box.y, box.height), int64_t{client.height} - 1);
  // An empty client area fails here too, its last pixel being -1. `part` is left untouched on
  // false.
  if (box.width < 1 || box.height < 1 || left > right || top > bottom) return false;
  part.x = static_cast<int32_t>(left);
  part.y = static_cast<int32_t>(top);
  part.width = static_cast<int32_t>(right - left + 1);
  part.height = static_cast<int32_t>(bottom - top + 1);
  return true;
}

KitPoint NearestPointInBox(KitPoint point, const KitBox& box) {
  // For x 100 and width 200 the last pixel is 299, so a point at 700 is held at 299.
  return KitPoint{Clamp(point.x, box.x, LastPixel(box.x, box.width)),
                  Clamp(point.y, box.y, LastPixel(box.y, box.height))};
}
