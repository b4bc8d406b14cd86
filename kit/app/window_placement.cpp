// Game kit: the window's centred position.
#include "kit/app/window_placement.h"

#include <cstdint>

namespace {

// floor((outer - inner) / 2), in 64 bits so that no difference overflows.
int32_t HalfOfDifferenceRoundedDown(int32_t outer, int32_t inner) {
  const int64_t difference = static_cast<int64_t>(outer) - static_cast<int64_t>(inner);
  const int64_t half = difference >= 0 ? difference / 2 : -((-difference + 1) / 2);
  return static_cast<int32_t>(half);
}

}  // namespace

KitPoint CentredOuterTopLeft(KitSize screen, KitSize client) {
  KitPoint corner;
  corner.x = HalfOfDifferenceRoundedDown(screen.width, client.width);
  corner.y = HalfOfDifferenceRoundedDown(screen.height, client.height);
  return corner;
}
