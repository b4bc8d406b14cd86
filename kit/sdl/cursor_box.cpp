// Game kit: the cursor box in window-relative terms.
#include "kit/sdl/cursor_box.h"

#include <cstdint>

#include "kit/base/wrap_int32.h"

namespace {

// The extent from `low` to `high` (exclusive), at least 1 and at most INT32_MAX.
int32_t ExtentOfAtLeastOne(int32_t low, int32_t high) {
  const int64_t extent = static_cast<int64_t>(high) - static_cast<int64_t>(low);
  if (extent < 1) return 1;
  if (extent > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(extent);
}

}  // namespace

KitBox ScreenBoxToClientBox(const KitRect& screenBox, KitPoint clientOrigin) {
  KitBox box;
  box.x = WrapSub(screenBox.left, clientOrigin.x);
  box.y = WrapSub(screenBox.top, clientOrigin.y);
  box.width = ExtentOfAtLeastOne(screenBox.left, screenBox.right);
  box.height = ExtentOfAtLeastOne(screenBox.top, screenBox.bottom);
  return box;
}
