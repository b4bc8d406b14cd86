// Game kit: tests of CDamageRegion, the changed pixels as a short list of rectangles, and of
// AddChangedAreas, which finds them between two frames' lists of fills and blits.
#include "kit/draw/damage_region.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "kit/draw/draw_list_diff.h"
#include "kit/draw/plane_rects.h"

namespace {

using Rects = std::vector<std::array<int32_t, 4>>;

// Turned into arrays, the rectangles compare by value and print in a failure. The order of the
// region's list is kept, so an expected list must name its rectangles in that same order.
Rects RectsOf(const CDamageRegion& region) {
  Rects rects;
  for (const KitRect& r : region.Rects()) rects.push_back({r.left, r.top, r.right, r.bottom});
  return rects;
}

TEST(DamageRegionTest, RectanglesAreMergedOnlyWhereTheirBoundsCostLittleMore) {
  struct Case {
    const char* what;
    std::vector<KitRect> added;
    Rects expected;
  };
  // The areas decide. The two cursor boxes have 961 pixels each and their bounds, 35 x 34, have
  // 1190, fewer than the 1922 of both, so they become one. The far pair has the same 1922, but its
  // bounds would have 631 x 431 = 271961, so it stays two.
  const Case cases[] = {
      {"empty ones add nothing", {{5, 5, 5, 9}, {3, 3, 1, 1}}, {}},
      {"one inside another", {{0, 0, 100, 100}, {10, 10, 20, 20}}, {{0, 0, 100, 100}}},
      {"one around another", {{10, 10, 20, 20}, {0, 0, 100, 100}}, {{0, 0, 100, 100}}},
      {"a cursor moved a little", {{100, 100, 131, 131}, {104, 97, 135, 128}},
       {{100, 97, 135, 131}}},
      {"far apart", {{0, 0, 31, 31}, {600, 400, 631, 431}}, {{0, 0, 31, 31}, {600, 400, 631, 431}}},
      {"a sheet and a hand far from it", {{252, 40, 640, 356}, {20, 420, 51, 451}},
       {{252, 40, 640, 356}, {20, 420, 51, 451}}},
      {"a merge that takes in a third", {{0, 0, 10, 10}, {100, 0, 110, 10}, {0, 0, 110, 10}},
       {{0, 0, 110, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDamageRegion region;
    // Added one by one in the order listed: in the last case the two small boxes are already in
    // the region when the wide one that covers both arrives.
    for (const KitRect& rect : c.added) region.Add(rect);
    EXPECT_EQ(c.expected, RectsOf(region));
  }
}

TEST(DamageRegionTest, ManyRectanglesStayFewAndEveryAddedPixelIsCovered) {
  std::mt19937 random(3);
  for (int round = 0; round < 200; ++round) {
    CDamageRegion region;
    std::vector<KitRect> added;
    for (int n = 0; n < 30; ++n) {
      const int32_t x = static_cast<int32_t>(random() % 200);
      // The corner lies within 0 to 199 by 0 to 149 and each side is at least 1, so no rectangle
      // is empty and many overlap.
      const int32_t y = static_cast<int32_t>(random() % 150);
      added.push_back(KitRect{x, y, x + 1 + static_cast<int32_t>(random() % 40),
                              y + 1 + static_cast<int32_t>(random() % 30)});
      region.Add(added.back());
      // Checked after every addition, since the limit has to hold at each step and not just at the
      // end.
      ASSERT_LE(region.Rects().size(), CDamageRegion::kMaxRects);
    }
    // Checked once all 30 are in, so that a later merge which lost part of an earlier rectangle
    // shows up. Pixels covered without having been added are allowed.
    for (const KitRect& rect : added) {
      for (int32_t y = rect.top; y < rect.bottom; ++y) {
        for (int32_t x = rect.left; x < rect.right; ++x) {
          bool covered = false;
          // Right and bottom are exclusive, so this is the single pixel x, y.
          for (const KitRect& kept : region.Rects())
            covered |= RectContains(kept, KitRect{x, y, x + 1, y + 1});
          ASSERT_TRUE(covered) << x << ", " << y;
        }
      }
    }
  }
}

TEST(DamageRegionTest, CutToKeepsWhatLiesInTheClip) {
  CDamageRegion region;
  region.Add(KitRect{0, 0, 10, 10});
  region.Add(KitRect{200, 200, 210, 210});
  // The two must still be apart here: had they merged into 0, 0 to 210, 210, the cut would give
  // the whole clip.
  ASSERT_EQ(2u, region.Rects().size());
  std::vector<KitRect> cut;
  // The clip takes 5, 5 to 10, 10 from the first. The second shares columns 200 to 204 with it but
  // starts at row 200, below the clip's end at 20, so it must leave no empty rectangle behind.
  region.CutTo(KitRect{5, 5, 205, 20}, cut);
  ASSERT_EQ(1u, cut.size());
  EXPECT_EQ((std::array<int32_t, 4>{5, 5, 10, 10}),
            (std::array<int32_t, 4>{cut[0].left, cut[0].top, cut[0].right, cut[0].bottom}));
}

// Entries of the scene's kind: a base picture, layers, a hand. Sources are told apart by address
// only, so any distinct objects serve.
struct Sources {
  int base, lc, eyes, sheet, cursor;
};

DrawEntry Entry(const void* source, uint64_t version, KitRect to, DrawKind kind) {
  DrawEntry e;
  e.kind = kind;
  // The pointer really leads to an int, so it serves for comparing only and must never be
  // dereferenced.
  e.source = reinterpret_cast<CSurfaceInfo*>(const_cast<void*>(source));
  e.sourceVersion = version;
  e.from = KitRect{0, 0, to.right - to.left, to.bottom - to.top};
  e.to = to;
  return e;
}

TEST(ChangedAreasTest, OnlyEntriesThatDifferAreChangedWhereverTheyAreInTheList) {
  static const Sources s{};
  const DrawEntry base = Entry(&s.base, 1, {0, 0, 640, 480}, DrawKind::Copy);
  const DrawEntry lc = Entry(&s.lc, 1, {30, 160, 230, 480}, DrawKind::ColorKey);
  const DrawEntry eyes = Entry(&s.eyes, 1, {77, 230, 203, 282}, DrawKind::ColorKey);
  const DrawEntry sheet = Entry(&s.sheet, 1, {252, 40, 640, 356}, DrawKind::ColorKey);
  // Each of these variants differs from its original in one field alone, with the same target, so
  // a comparison that skipped that field would report no change. Here the source moves down 316
  // rows, the height of the target.
  DrawEntry sheetMoved = sheet;
  sheetMoved.from = KitRect{0, 316, 388, 632};
  DrawEntry sheetRewritten = sheet;
  sheetRewritten.sourceVersion = 2;
  DrawEntry lcKeyed = lc;
  lcKeyed.colour = 0x00FF00FF;
  const DrawEntry hand = Entry(&s.cursor, 1, {400, 420, 431, 451}, DrawKind::ColorKey);
  const DrawEntry handMoved = Entry(&s.cursor, 1, {410, 424, 441, 455}, DrawKind::ColorKey);
  const DrawEntry handFar = Entry(&s.cursor, 1, {10, 10, 41, 41}, DrawKind::ColorKey);

  struct Case {
    const char* what;
    std::vector<DrawEntry> before, now;
    Rects expected;
  };
  // Where an entry moved, its old and its new place both count: the hand's two boxes overlap
  // enough to merge, while handFar leaves two. In the swap, either the sheet or the hand can stay
  // matched; keeping the sheet leaves 961 pixels to redraw instead of 388 x 316 = 122608.
  const Case cases[] = {
      {"the same", {base, lc, sheet, hand}, {base, lc, sheet, hand}, {}},
      {"the hand moved", {base, lc, sheet, hand}, {base, lc, sheet, handMoved},
       {{400, 420, 441, 455}}},
      {"the eyes shut, in the middle", {base, lc, sheet, hand}, {base, lc, eyes, sheet, hand},
       {{77, 230, 203, 282}}},
      {"the eyes open again", {base, lc, eyes, sheet, hand}, {base, lc, sheet, hand},
       {{77, 230, 203, 282}}},
      {"the eyes and the hand, the sheet between them matched",
       {base, lc, eyes, sheet, hand}, {base, lc, sheet, handFar},
       {{77, 230, 203, 282}, {400, 420, 431, 451}, {10, 10, 41, 41}}},
      {"the sheet's frame stepped", {base, sheet, hand}, {base, sheetMoved, hand},
       {{252, 40, 640, 356}}},
      {"the sheet's pixels rewritten", {base, sheet, hand}, {base, sheetRewritten, hand},
       {{252, 40, 640, 356}}},
      {"another colour key", {base, lc}, {base, lcKeyed}, {{30, 160, 230, 480}}},
      {"from nothing", {}, {base, hand}, {{0, 0, 640, 480}}},
      {"all gone", {base, hand}, {}, {{0, 0, 640, 480}}},
      {"two swapped: the smaller one is changed", {base, hand, sheet}, {base, sheet, hand},
       {{400, 420, 431, 451}}},
  };
  std::vector<int64_t> table;  // as the recorder keeps it: what one case leaves, the next reuses
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The region starts empty for each case; only the table carries over.
    CDamageRegion changed;
    AddChangedAreas(c.before, c.now, changed, table);
    EXPECT_EQ(c.expected, RectsOf(changed));
  }
}

}  // namespace
