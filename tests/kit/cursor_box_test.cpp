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

// The client area is 640 x 480; boxes are x, y, width, height.
TEST(CursorBoxTest, APointerIsHeldInThePartOfTheBoxInsideTheClientArea) {
  struct Case {
    const char* what;
    KitBox box;
    bool held;
    KitBox part;
  };
  const Case cases[] = {
      {"inside", {593, 269, 4, 68}, true, {593, 269, 4, 68}},
      {"the whole area", {0, 0, 640, 480}, true, {0, 0, 640, 480}},
      {"past the right and bottom edge", {600, 400, 100, 100}, true, {600, 400, 40, 80}},
      {"past the left and top edge", {-20, -30, 25, 35}, true, {0, 0, 5, 5}},
      {"its last pixel on the first column", {-9, 10, 10, 10}, true, {0, 10, 1, 10}},
      {"right of the area", {640, 10, 10, 10}, false, {}},
      {"above the area", {10, -10, 10, 10}, false, {}},
      {"reaching past INT32_MAX", {INT32_MAX - 1, 0, INT32_MAX, 1}, false, {}},
      {"from INT32_MIN over the area", {INT32_MIN, 5, INT32_MAX, 1}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KitBox part{-1, -1, -1, -1};
    ASSERT_EQ(c.held, HeldPartOfBox(c.box, KitSize{640, 480}, part));
    if (!c.held) continue;
    EXPECT_EQ(c.part.x, part.x);
    EXPECT_EQ(c.part.y, part.y);
    EXPECT_EQ(c.part.width, part.width);
    EXPECT_EQ(c.part.height, part.height);
  }
}

// The box x 593 to 596, y 269 to 336: right and bottom edge, 597 and 337, lie outside it.
TEST(CursorBoxTest, APointerOutsideComesToTheNearestPixelInside) {
  const KitBox box{593, 269, 4, 68};
  struct Case {
    KitPoint point;
    KitPoint nearest;
  };
  const Case cases[] = {
      {{595, 300}, {595, 300}},  // inside: stays
      {{593, 269}, {593, 269}},  // the first pixel
      {{596, 336}, {596, 336}},  // the last pixel
      {{592, 344}, {593, 336}},  // below and left of it
      {{593, 337}, {593, 336}},  // on the bottom edge
      {{597, 336}, {596, 336}},  // on the right edge
      {{597, 337}, {596, 336}},  // on the bottom right corner
      {{598, 300}, {596, 300}},  // right of it
      {{595, 100}, {595, 269}},  // above it
      {{INT32_MIN, INT32_MAX}, {593, 336}},
  };
  for (const Case& c : cases) {
    const KitPoint nearest = NearestPointInBox(c.point, box);
    EXPECT_EQ(c.nearest.x, nearest.x) << c.point.x << ", " << c.point.y;
    EXPECT_EQ(c.nearest.y, nearest.y) << c.point.x << ", " << c.point.y;
  }
  const KitPoint far = NearestPointInBox(KitPoint{INT32_MAX, INT32_MAX},
                                         KitBox{INT32_MAX - 1, INT32_MAX - 1, 5, 5});
  EXPECT_EQ(INT32_MAX, far.x) << "the box's last pixel lies past INT32_MAX: no overflow";
}

}  // namespace
