// Game kit: tests of the centred window position.
#include "kit/app/window_placement.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(WindowPlacementTest, CentresTheClientSizeRoundingDown) {
  struct Case {
    KitSize screen, client;
    KitPoint expected;
  };
  const Case cases[] = {
      {{1024, 768}, {640, 480}, {192, 144}},
      {{1024, 768}, {641, 481}, {191, 143}},    // odd differences round down
      {{1024, 768}, {0, 0}, {512, 384}},
      {{1024, 768}, {1025, 769}, {-1, -1}},     // floor, not towards zero
      {{1024, 768}, {2000, 1000}, {-488, -116}},
      {{0, 0}, {INT32_MAX, INT32_MAX}, {-1073741824, -1073741824}},  // no overflow
  };
  for (const Case& c : cases) {
    const KitPoint corner = CentredOuterTopLeft(c.screen, c.client);
    EXPECT_EQ(c.expected.x, corner.x) << c.client.width;
    EXPECT_EQ(c.expected.y, corner.y) << c.client.height;
  }
}

}  // namespace
