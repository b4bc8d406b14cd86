// Game kit: tests of the cursor box in window-relative terms.
#include "kit/sdl/cursor_box.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(CursorBoxTest, ScreenBoxesBecomeClientBoxesThatNeverLoseTheirLastLine) {
  struct Case {
    KitRect screen;
    KitPoint origin;
    KitBox expected;
  };
  const Case cases[] = {
      {{110, 220, 150, 260}, {100, 200}, {10, 20, 40, 40}},  // an ordinary box
      {{90, 190, 95, 195}, {100, 200}, {-10, -10, 5, 5}},    // left of and above the client area
      {{130, 220, 130, 260}, {100, 200}, {30, 20, 1, 40}},   // no width: the vertical line
      {{110, 240, 150, 240}, {100, 200}, {10, 40, 40, 1}},   // no height: the horizontal line
      {{130, 240, 130, 240}, {100, 200}, {30, 40, 1, 1}},    // a point
      {{150, 260, 110, 220}, {100, 200}, {50, 60, 1, 1}},    // inverted: its left and top edge
      {{INT32_MIN, 0, INT32_MAX, 1}, {0, 0}, {INT32_MIN, 0, INT32_MAX, 1}},  // no overflow
  };
  for (const Case& c : cases) {
    const KitBox box = ScreenBoxToClientBox(c.screen, c.origin);
    EXPECT_EQ(c.expected.x, box.x);
    EXPECT_EQ(c.expected.y, box.y);
    EXPECT_EQ(c.expected.width, box.width);
    EXPECT_EQ(c.expected.height, box.height);
  }
}

}  // namespace
