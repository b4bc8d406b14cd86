// Game kit: tests of where a blit lands, for a 4 x 3 image on a 10 x 8 target.
#include "kit/draw/blit_geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Runs PlaceBlit and ClipToPlane over tables of cases and compares the results as text. The
// Describe overloads turn a rectangle or a whole placement into one string, with an empty
// placement as "nothing", so a single comparison covers source and destination together. Small
// builders fill only the parameters a case is about and leave the rest absent. Rectangles read
// left, top, right, bottom, with right and bottom exclusive.
std::string Describe(const KitRect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

std::string Describe(const std::optional<BlitPlacement>& placement) {
  if (!placement) return "nothing";
  return "src" + Describe(placement->source) + " dst" + Describe(placement->dest);
}

struct PlacementCase {
  const char* what;
  BlitParams params;
  const char* expected;
};

// Cut, Clip and Stretch start from this, so a case can combine a position with one other
// parameter.
BlitParams At(int32_t x, int32_t y) {
  BlitParams p;
  p.Position = KitPoint{x, y};
  return p;
}
BlitParams Cut(KitRect source, int32_t x = 0, int32_t y = 0) {
  BlitParams p = At(x, y);
  p.SourceRect = source;
  return p;
}
BlitParams Clip(KitRect clip, int32_t x = 0, int32_t y = 0) {
  BlitParams p = At(x, y);
  p.DestClip = clip;
  return p;
}
BlitParams Stretch(int32_t width, int32_t height, int32_t x = 0, int32_t y = 0) {
  BlitParams p = At(x, y);
  p.DestSize = KitSize{width, height};
  return p;
}

// At these extremes position plus size no longer fits in 32 bits: the image placed at kMax would
// have its right edge at kMax + 4.
constexpr int32_t kMin = INT32_MIN;
constexpr int32_t kMax = INT32_MAX;

// At x = -1 the image covers columns -1 to 2, so source column 0 is lost and columns 1 to 3 land
// on 0 to 2. In the visible stretch over int32, the target's left edge lies 2^30 into a width of
// 2^31 - 1, just past 2.0 in source columns, and its right edge is still far below 3; rounding
// outwards gives source 2 to 3.
const PlacementCase kCases[] = {
    {"all absent", BlitParams{}, "src(0,0,4,3) dst(0,0,4,3)"},
    {"inside", At(2, 1), "src(0,0,4,3) dst(2,1,6,4)"},
    {"source part", Cut({1, 1, 3, 3}, 5, 5), "src(1,1,3,3) dst(5,5,7,7)"},
    // The position places the source rectangle as cut to the image, not as given.
    {"source beyond the image", Cut({-2, -1, 10, 2}, 3, 3), "src(0,0,4,2) dst(3,3,7,5)"},
    {"source right of the image", Cut({4, 0, 8, 3}), "nothing"},
    {"source of no width", Cut({1, 1, 1, 3}), "nothing"},
    {"source turned round", Cut({3, 0, 1, 3}), "nothing"},
    {"source all of int32", Cut({kMin, kMin, kMax, kMax}), "src(0,0,4,3) dst(0,0,4,3)"},
    {"source at int32 max", Cut({kMax - 1, 0, kMax, 3}), "nothing"},
    {"cut at the left", At(-1, 0), "src(1,0,4,3) dst(0,0,3,3)"},
    {"cut at the top", At(0, -2), "src(0,2,4,3) dst(0,0,4,1)"},
    {"cut at the right", At(8, 0), "src(0,0,2,3) dst(8,0,10,3)"},
    {"cut at the bottom", At(0, 6), "src(0,0,4,2) dst(0,6,4,8)"},
    {"one column left", At(-3, 0), "src(3,0,4,3) dst(0,0,1,3)"},
    {"just off the left", At(-4, 0), "nothing"},
    {"just off the right", At(10, 0), "nothing"},
    {"just off the bottom", At(0, 8), "nothing"},
    {"cut at two edges", At(-2, 7), "src(2,0,4,1) dst(0,7,2,8)"},
    {"part cut at the left", Cut({1, 0, 4, 3}, -2, 0), "src(3,0,4,3) dst(0,0,1,3)"},
    {"int32 min position", At(kMin, kMin), "nothing"},
    {"int32 max position", At(kMax, kMax), "nothing"},
    {"int32 min x only", At(kMin, 0), "nothing"},
    {"clip inside", Clip({2, 2, 5, 5}), "src(2,2,4,3) dst(2,2,4,3)"},
    {"clip beyond the target", Clip({-100, -100, 100, 100}, 8, 6), "src(0,0,2,2) dst(8,6,10,8)"},
    {"clip all of int32", Clip({kMin, kMin, kMax, kMax}, -1, -1), "src(1,1,4,3) dst(0,0,3,2)"},
    {"clip empty", Clip({3, 3, 3, 9}), "nothing"},
    {"clip off the target", Clip({20, 0, 30, 8}), "nothing"},
    {"clip misses the image", Clip({5, 0, 9, 8}), "nothing"},
    {"stretched", Stretch(8, 6), "src(0,0,4,3) dst(0,0,8,6)"},
    {"stretched, cut at the left", Stretch(8, 6, -2, 0), "src(1,0,4,3) dst(0,0,6,6)"},
    // Half a source pixel is visible: the whole pixel is taken, the stretch is not shifted.
    {"stretched, cut mid-pixel", Stretch(8, 6, -3, 0), "src(1,0,4,3) dst(0,0,5,6)"},
    {"stretched to no width", Stretch(0, 5), "nothing"},
    {"stretched to a negative size", Stretch(-4, 3), "nothing"},
    {"stretched over int32, ends before 0", Stretch(kMax, kMax, kMin, kMin), "nothing"},
    {"stretched over int32, visible", Stretch(kMax, kMax, -(1 << 30), 0),
     "src(2,0,3,1) dst(0,0,10,8)"},
    {"stretched at int32 max", Stretch(kMax, kMax, kMax, kMax), "nothing"},
};

TEST(BlitGeometry, PlacesEveryCase) {
  for (const PlacementCase& c : kCases) {
    EXPECT_EQ(Describe(PlaceBlit({4, 3}, {10, 8}, c.params)), c.expected) << c.what;
  }
}

// One side of zero is enough, whether on the image or on the target.
TEST(BlitGeometry, NothingLandsOnOrFromAnEmptySize) {
  EXPECT_EQ(Describe(PlaceBlit({0, 3}, {10, 8}, BlitParams{})), "nothing");
  EXPECT_EQ(Describe(PlaceBlit({4, 3}, {10, 0}, BlitParams{})), "nothing");
}

// The rectangle from x = 10 only touches the exclusive right edge of the 10-wide plane, and the
// one from 4 back to 2 is not swapped round; both give nothing.
TEST(BlitGeometry, ClipsFillRectangles) {
  const struct {
    KitRect rect;
    const char* expected;
  } cases[] = {
      {{2, 3, 5, 4}, "(2,3,5,4)"},
      {{-5, -5, 3, 2}, "(0,0,3,2)"},
      {{kMin, kMin, kMax, kMax}, "(0,0,10,8)"},
      {{9, 7, kMax, kMax}, "(9,7,10,8)"},
      {{10, 0, 12, 8}, "nothing"},
      {{4, 4, 2, 6}, "nothing"},
  };
  for (const auto& c : cases) {
    const std::optional<KitRect> clipped = ClipToPlane(c.rect, {10, 8});
    // Describe has no overload for an optional rectangle, so the empty case is spelled out here.
    EXPECT_EQ(clipped ? Describe(*clipped) : "nothing", c.expected) << Describe(c.rect);
  }
}

}  // namespace
