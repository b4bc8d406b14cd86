// Demo data check: the key frames' corner points agree with the sheet strip and let the hand
// peel the sheet all the way under the drag's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/settings/key_value_store.h"
#include "resource/demo_files.h"

namespace {

struct Point {
  int x;
  int y;
  bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

struct KeyFrames {
  std::vector<Point> right;  // the corner held by the pointer
  std::vector<int> leftX;    // the corner held by the second hand
  int destX = 0, destY = 0, width = 0, height = 0;
  demo::BmpImage strip;

  KeyFrames() {
    const CKeyValueStore s = demo::ReadProjectSettings("Resource/Mekuri.ini");
    const int count = s.LookupNumber("MekuriCount", 0);
    for (int n = 1; n <= count; ++n) {
      const std::string k = "Mekuri" + std::to_string(n);
      right.push_back(Point{s.LookupNumber(k + "RightX", 0), s.LookupNumber(k + "RightY", 0)});
      leftX.push_back(s.LookupNumber(k + "LeftX", 0));
    }
    destX = s.LookupNumber("UsMekuriDestX", 0);
    destY = s.LookupNumber("UsMekuriDestY", 0);
    width = s.LookupNumber("UsMekuriWidth", 0);
    height = s.LookupNumber("UsMekuriHeight", 0);
    strip = demo::ReadProjectBmp(s.LookupString("UsName", ""));
  }

  int LastFrame() const { return static_cast<int>(right.size()) - 1; }

  // Whether window pixel (x, y) shows the sheet in strip row `row` (counted from 0).
  bool SheetAt(int row, int x, int y) const {
    const int sx = x - destX;
    const int sy = y - destY;
    if (sx < 0 || sy < 0 || sx >= width || sy >= height) return false;
    return strip.At(sx, row * height + sy) != strip.Key();
  }
};

class KeyFrameData : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(k.right.size(), 4u);
    ASSERT_LE(k.right.size(), 10u);
    ASSERT_EQ(k.strip.problem, "");
    ASSERT_EQ(k.strip.height, k.LastFrame() * k.height);
  }
  KeyFrames k;
};

TEST_F(KeyFrameData, EachCornerPointLiesOnTheSheetInItsOwnFrame) {
  // Key frame entry r is the corner shown in strip row r; the last entry lies beyond the strip.
  for (int row = 0; row < k.LastFrame(); ++row) {
    const Point p = k.right[static_cast<size_t>(row)];
    EXPECT_TRUE(k.SheetAt(row, p.x, p.y)) << "right corner of frame " << row + 1 << " at " << p.x << "," << p.y;
    // The second hand holds the other corner, at the same height.
    const int lx = k.leftX[static_cast<size_t>(row)];
    EXPECT_TRUE(k.SheetAt(row, lx, p.y)) << "left corner of frame " << row + 1 << " at " << lx << "," << p.y;
    EXPECT_LT(lx, p.x) << "frame " << row + 1;
  }
}

TEST_F(KeyFrameData, GrabPointLiesInsideTheRestingSheetsCorner) {
  // A press within 10 pixels of the grab point starts the drag: the square must hold the sheet's
  // corner, with the sheet at the point and the wall within reach to its right and below it.
  const Point grab = k.right[0];
  ASSERT_TRUE(k.SheetAt(0, grab.x, grab.y));
  auto wallWithin = [&](int dx, int dy) {
    for (int step = 1; step <= 10; ++step) {
      if (!k.SheetAt(0, grab.x + dx * step, grab.y + dy * step)) return true;
    }
    return false;
  };
  EXPECT_TRUE(wallWithin(1, 0)) << "the sheet's right edge is beyond the press square";
  EXPECT_TRUE(wallWithin(0, 1)) << "the sheet's bottom edge is beyond the press square";
}

TEST_F(KeyFrameData, CornerPathIsMonotonicOnBothAxes) {
  // The cursor is boxed between the corners before and after the current one: every step must go
  // the same way on each axis, and move on each, or the box is empty on that axis.
  const int signX = k.right[1].x > k.right[0].x ? 1 : -1;
  const int signY = k.right[1].y > k.right[0].y ? 1 : -1;
  for (size_t i = 1; i < k.right.size(); ++i) {
    EXPECT_GT(signX * (k.right[i].x - k.right[i - 1].x), 0) << "x from key frame " << i << " to " << i + 1;
    EXPECT_GT(signY * (k.right[i].y - k.right[i - 1].y), 0) << "y from key frame " << i << " to " << i + 1;
  }
}

// The drag's step over the key frames: the nearest of three neighbouring corner points decides,
// a tie goes forward; the cursor is boxed between the outer two (right and bottom exclusive).
class DragModel {
 public:
  explicit DragModel(const std::vector<Point>& corners) : c_(corners) {}

  int Shown() const { return shown_; }

  void Press(Point& hand) { Clamp(hand); }

  void Step(Point& hand) {
    const int a = Base();
    const int dA = Distance(hand, c_[static_cast<size_t>(a - 1)]);
    const int dB = Distance(hand, c_[static_cast<size_t>(a)]);
    const int dC = Distance(hand, c_[static_cast<size_t>(a + 1)]);
    const int last = static_cast<int>(c_.size()) - 1;
    if (dA < dB && dA < dC) {
      index_ = std::max(1, index_ - 1);
      shown_ = index_;
    } else if (dB < dA && dB < dC) {
      shown_ = index_ + 1;
    } else {
      shown_ += 1;
      index_ += 1;
      if (index_ >= last - 1) {
        index_ = last - 1;
        shown_ = last;
      }
    }
    Clamp(hand);
  }

 private:
  int Base() const { return index_ == 1 ? 2 : index_; }
  static int Distance(Point a, Point b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }
  void Clamp(Point& hand) const {
    const Point p = c_[static_cast<size_t>(Base() - 1)];
    const Point q = c_[static_cast<size_t>(Base() + 1)];
    hand.x = std::clamp(hand.x, std::min(p.x, q.x), std::max(p.x, q.x) - 1);
    hand.y = std::clamp(hand.y, std::min(p.y, q.y), std::max(p.y, q.y) - 1);
  }

  const std::vector<Point>& c_;
  int index_ = 1;
  int shown_ = 1;
};

// Moves the hand one pixel per frame on each axis towards `target`, as far as the box lets it.
void Pull(DragModel& drag, Point& hand, Point target, int frames) {
  for (int i = 0; i < frames; ++i) {
    hand.x += (target.x > hand.x) - (target.x < hand.x);
    hand.y += (target.y > hand.y) - (target.y < hand.y);
    drag.Step(hand);
  }
}

TEST_F(KeyFrameData, HandPeelsTheSheetAllTheWayAndBack) {
  DragModel drag(k.right);
  Point hand = k.right[0];
  drag.Press(hand);
  Pull(drag, hand, k.right.back(), 2000);
  EXPECT_EQ(drag.Shown(), k.LastFrame()) << "the hand cannot reach the fully peeled frame";
  Pull(drag, hand, k.right.front(), 2000);
  EXPECT_EQ(drag.Shown(), 1) << "the hand cannot bring the sheet back down";
}

TEST_F(KeyFrameData, EveryFrameOnTheWayIsShown) {
  // A smooth peel shows each frame of the strip in turn while the hand rises.
  DragModel drag(k.right);
  Point hand = k.right[0];
  drag.Press(hand);
  std::vector<bool> seen(static_cast<size_t>(k.LastFrame()) + 1, false);
  for (int i = 0; i < 2000; ++i) {
    Pull(drag, hand, k.right.back(), 1);
    seen[static_cast<size_t>(drag.Shown())] = true;
  }
  for (int frame = 2; frame <= k.LastFrame(); ++frame) EXPECT_TRUE(seen[static_cast<size_t>(frame)]) << frame;
}

}  // namespace
