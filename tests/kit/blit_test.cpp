// Game kit: pixel-exact tests of blits and fills on small planes. Every blit test runs with and
// without run-length acceleration of colour-keyed blits, which must not change a single pixel.
#include <gtest/gtest.h>

#include <climits>

#include "kit/base/kit_exceptions.h"
#include "kit/draw/fast_plane.h"
#include "support/pixel_picture.h"

namespace {

// Draws small letter pictures onto planes, blits between them and reads the target back as a
// picture, so that expected results can be seen as text. Kind 0 copies the placed pixels, while
// kind 1 leaves out those of the source's transparent colour. The fixture runs its tests with the
// run-length setting off and on against the same expectations. A blit returns 0 when some part of
// it is placed on the target and nonzero when none is.
BlitParams At(int32_t x, int32_t y) {
  BlitParams p;
  p.Position = KitPoint{x, y};
  return p;
}

class BlitTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The setting lies outside the fixture, so the earlier value is kept and put back for the
    // tests that follow.
    rleBefore_ = IsColorKeyRleEnabled();
    SetColorKeyRleEnabled(GetParam());
  }
  void TearDown() override { SetColorKeyRleEnabled(rleBefore_); }

  int Blit(int kind, CFastPlane& source, const BlitParams& params) {
    return target_.BlitFrom(kind, source.SurfaceOf(), params, nullptr);
  }

  CFastPlane source_;
  CFastPlane target_;
  bool rleBefore_ = false;
};

INSTANTIATE_TEST_SUITE_P(Rle, BlitTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "RleOn" : "RleOff"; });

// The source's transparent colour is white, its top-left pixel.
const Picture kSource = {
    "wrg",
    "bym",
};

// The same placement is expected twice, because a white source pixel covers the target in a copy
// but lets it show in a keyed blit.
struct PlacedCase {
  const char* what;
  BlitParams params;
  Picture copied;  // kind 0
  Picture keyed;   // kind 1
};

BlitParams Cut(KitRect source, int32_t x, int32_t y) {
  BlitParams p = At(x, y);
  p.SourceRect = source;
  return p;
}
BlitParams Clipped(KitRect clip, int32_t x, int32_t y) {
  BlitParams p = At(x, y);
  p.DestClip = clip;
  return p;
}

const Picture kUntouched = FilledPicture(4, 3, '.');

// With At(2, 1) only source columns 0 and 1 fit, so the copy writes "wr" over "by" and the keyed
// blit leaves out the w. The source part {-1, -1, 2, 1} is first cut to {0, 0, 2, 1}, and then its
// w lands at (1, 1).
const PlacedCase kPlacedCases[] = {
    {"top-left", At(0, 0), {"wrg.", "bym.", "...."}, {".rg.", "bym.", "...."}},
    {"cut at right and bottom", At(2, 1), {"....", "..wr", "..by"}, {"....", "...r", "..by"}},
    {"cut at left and top", At(-1, -1), {"ym..", "....", "...."}, {"ym..", "....", "...."}},
    {"one pixel at bottom-left", At(-2, 2), {"....", "....", "g..."}, {"....", "....", "g..."}},
    {"one pixel at top-right", At(3, -1), {"...b", "....", "...."}, {"...b", "....", "...."}},
    {"source part", Cut({1, 0, 3, 2}, 0, 0), {"rg..", "ym..", "...."}, {"rg..", "ym..", "...."}},
    {"source part beyond the image",
     Cut({-1, -1, 2, 1}, 1, 1),
     {"....", ".wr.", "...."},
     {"....", "..r.", "...."}},
    {"source part cut at the left",
     Cut({1, 0, 3, 2}, -1, 1),
     {"....", "g...", "m..."},
     {"....", "g...", "m..."}},
    {"destination clip",
     Clipped({1, 0, 3, 2}, 0, 0),
     {".rg.", ".ym.", "...."},
     {".rg.", ".ym.", "...."}},
    {"destination clip beyond the target",
     Clipped({-9, 1, 99, 99}, 1, 0),
     {"....", ".bym", "...."},
     {"....", ".bym", "...."}},
};

TEST_P(BlitTest, DrawsThePlacedPixelsOfEachKind) {
  DrawPicture(source_, kSource);
  for (const PlacedCase& c : kPlacedCases) {
    DrawPicture(target_, kUntouched);
    EXPECT_EQ(Blit(kBlitCopy, source_, c.params), 0) << c.what;
    EXPECT_EQ(PictureOf(target_), c.copied) << c.what << ", kind 0";
    // Redrawn before the second kind, so that pixels of the copy cannot pass for pixels of the
    // keyed blit.
    DrawPicture(target_, kUntouched);
    EXPECT_EQ(Blit(kBlitColorKey, source_, c.params), 0) << c.what;
    EXPECT_EQ(PictureOf(target_), c.keyed) << c.what << ", kind 1";
  }
}

// At x = -3 the three-wide source ends at column 0, which is exclusive, and at x = 4 it starts
// just beyond the last column, 3.
TEST_P(BlitTest, DrawsNothingWhenNothingIsLeftAfterCutting) {
  DrawPicture(source_, kSource);
  const struct {
    const char* what;
    BlitParams params;
  } cases[] = {
      {"just off the right", At(4, 0)},
      {"just off the left", At(-3, 0)},
      {"just off the bottom", At(0, 3)},
      {"int32 min", At(INT_MIN, INT_MIN)},
      {"int32 max", At(INT_MAX, INT_MAX)},
      {"int32 max x, min y", At(INT_MAX, INT_MIN)},
      {"empty source part", Cut({1, 1, 1, 2}, 0, 0)},
      {"source part turned round", Cut({2, 0, 1, 2}, 0, 0)},
      {"source part off the image", Cut({3, 0, 5, 2}, 0, 0)},
      {"source part at int32 extremes", Cut({INT_MIN, INT_MAX - 1, INT_MIN + 1, INT_MAX}, 0, 0)},
      {"empty destination clip", Clipped({2, 0, 2, 3}, 0, 0)},
      {"destination clip off the target", Clipped({4, 0, 9, 3}, 0, 0)},
  };
  for (const auto& c : cases) {
    for (int kind : {kBlitCopy, kBlitColorKey}) {
      DrawPicture(target_, kUntouched);
      EXPECT_NE(Blit(kind, source_, c.params), 0) << c.what << ", kind " << kind;
      EXPECT_EQ(PictureOf(target_), kUntouched) << c.what << ", kind " << kind;
    }
  }
}

// A plane never loaded, one whose load failed and a null surface all count as having no image. The
// reverse is checked too: a blit onto a plane without an image fails and does not create one.
TEST_P(BlitTest, PlanesWithoutImageDrawNothing) {
  DrawPicture(target_, kUntouched);
  CFastPlane empty;
  CFastPlane failed;
  const uint8_t notAnImage[] = {'n', 'o', 'p', 'e'};
  EXPECT_NE(failed.LoadImageBytes(notAnImage, sizeof notAnImage), 0);
  for (int kind : {kBlitCopy, kBlitColorKey}) {
    EXPECT_NE(Blit(kind, empty, BlitParams{}), 0);
    EXPECT_NE(Blit(kind, failed, BlitParams{}), 0);
    EXPECT_NE(target_.BlitFrom(kind, nullptr, BlitParams{}, nullptr), 0);
    EXPECT_EQ(PictureOf(target_), kUntouched);

    DrawPicture(source_, kSource);
    EXPECT_NE(empty.BlitFrom(kind, source_.SurfaceOf(), BlitParams{}, nullptr), 0);
    EXPECT_FALSE(empty.HasImage());
  }
}

// The keyed view of a plane is kept between blits; every change of its pixels or of its
// transparent colour must reach the next colour-keyed blit.
TEST_P(BlitTest, ColorKeyedBlitsSeeEveryChangeOfTheSource) {
  // The changes are lambdas without captures, since the field is a plain function pointer. With
  // the key moved to yellow, white is drawn and the y disappears; the replaced image brings its
  // own key, its top-left green, so only its reds remain.
  const struct {
    const char* what;
    void (*change)(CFastPlane& source);
    Picture expected;
  } cases[] = {
      {"no change", [](CFastPlane&) {}, {".rg.", "bym.", "...."}},
      {"pixel set",
       [](CFastPlane& s) { s.SurfaceOf()->SetPixel(1, 0, ColorOfLetter('c')); },
       {".cg.", "bym.", "...."}},
      {"pixel set to the key",
       [](CFastPlane& s) { s.SurfaceOf()->SetPixel(2, 1, 0xFFFFFF); },
       {".rg.", "by..", "...."}},
      {"transparent colour changed",
       [](CFastPlane& s) { s.SurfaceOf()->SetTransparentColor(ColorOfLetter('y')); },
       {"wrg.", "b.m.", "...."}},
      {"part filled black",
       [](CFastPlane& s) {
         KitRect r{0, 1, 2, 2};
         s.FillPlane(&r);
       },
       {".rg.", "..m.", "...."}},
      {"drawn on by a blit",
       [](CFastPlane& s) {
         CFastPlane other;
         DrawPicture(other, {"k"});
         s.BlitFrom(kBlitCopy, other.SurfaceOf(), At(2, 0), nullptr);
       },
       {".rk.", "bym.", "...."}},
      {"image replaced",
       [](CFastPlane& s) {
         DrawPicture(s, {"gr", "rg"});
       },
       {".r..", "r...", "...."}},
  };
  // One target throughout, as the back plane is: SDL re-encodes a run-length view whenever the
  // target changes, which would hide a stale view.
  DrawPicture(target_, kUntouched);
  for (const auto& c : cases) {
    DrawPicture(source_, kSource);
    target_.FillPlane(nullptr);
    Blit(kBlitColorKey, source_, At(0, 0));  // makes the keyed view
    c.change(source_);
    // Removes the first blit's pixels, so that only the second one can produce the expected
    // picture.
    target_.FillPlane(nullptr);
    Blit(kBlitColorKey, source_, At(0, 0));
    EXPECT_EQ(PictureOf(target_), c.expected) << c.what;
  }
}

// The three blits build up the result: the keyed one gives "krgk" and "bymk", the copy then writes
// "wrg" and "bym" from (1, 1) with its white, and the last puts "rg" at the left of the bottom
// row, as its w falls off the target.
TEST_P(BlitTest, CopyOfAKeyedPlaneCopiesItsKeyPixelsToo) {
  DrawPicture(source_, kSource);
  DrawPicture(target_, FilledPicture(4, 3, 'k'));
  Blit(kBlitColorKey, source_, At(0, 0));
  Blit(kBlitCopy, source_, At(1, 1));
  Blit(kBlitColorKey, source_, At(-1, 2));
  EXPECT_EQ(PictureOf(target_), (Picture{"krgk", "bwrg", "rgym"}));
}

TEST_P(BlitTest, ColorKeyComparesTheColourOnly) {
  // Pixels and keys given with a top byte compare by their colour alone.
  DrawPicture(source_, {"gr", "gg"});
  // The pixel has top byte FF and the key 12, yet both are the same green, so the pixel stays
  // transparent and only the red one is drawn.
  source_.SurfaceOf()->SetPixel(1, 1, 0xFF00FF00);
  source_.SurfaceOf()->SetTransparentColor(0x1200FF00);
  EXPECT_EQ(source_.SurfaceOf()->GetTransparentColor(), 0x0000FF00u);
  DrawPicture(target_, FilledPicture(2, 2, 'w'));
  Blit(kBlitColorKey, source_, At(0, 0));
  EXPECT_EQ(PictureOf(target_), (Picture{"wr", "ww"}));
}

// Each source pixel becomes a 2 x 2 block. In the keyed blit the red block goes missing, because
// the top-left pixel's colour is the key.
TEST_P(BlitTest, StretchesToTheDestinationSize) {
  DrawPicture(source_, {"rg", "by"});
  BlitParams stretched = At(1, 1);
  stretched.DestSize = KitSize{4, 4};
  DrawPicture(target_, FilledPicture(6, 6, '.'));
  EXPECT_EQ(Blit(kBlitCopy, source_, stretched), 0);
  EXPECT_EQ(PictureOf(target_),
            (Picture{"......", ".rrgg.", ".rrgg.", ".bbyy.", ".bbyy.", "......"}));
  DrawPicture(target_, FilledPicture(6, 6, '.'));
  EXPECT_EQ(Blit(kBlitColorKey, source_, stretched), 0);
  EXPECT_EQ(PictureOf(target_),
            (Picture{"......", "...gg.", "...gg.", ".bbyy.", ".bbyy.", "......"}));
}

TEST_P(BlitTest, StretchesCutAtTheTargetStayOnIt) {
  DrawPicture(source_, {"rg", "by"});
  const struct {
    KitPoint at;
    KitSize size;
  } cases[] = {
      {{-2, -2}, {4, 4}},
      {{3, 3}, {4, 4}},
      {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}},
      {{-(1 << 30), -(1 << 30)}, {INT_MAX, INT_MAX}},
      {{2, 2}, {INT_MAX, INT_MAX}},
  };
  for (const auto& c : cases) {
    BlitParams stretched = At(c.at.x, c.at.y);
    stretched.DestSize = c.size;
    for (int kind : {kBlitCopy, kBlitColorKey}) {
      DrawPicture(target_, FilledPicture(4, 4, 'w'));
      const int result = Blit(kind, source_, stretched);
      // What lands must be source colours, inside the visible part of the stretched image.
      const Picture drawn = PictureOf(target_);
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
          // Sums are made in 64 bits, since an edge such as 2 + INT_MAX does not fit in 32.
          const int64_t left = c.at.x, top = c.at.y;
          const bool covered =
              x >= left && x < left + c.size.width && y >= top && y < top + c.size.height;
          const char got = drawn[y][x];
          if (!covered) {
            EXPECT_EQ(got, 'w') << "(" << x << "," << y << ") from " << c.at.x << "," << c.at.y;
          } else {
            // In a keyed blit a covered pixel may still be the target's w where the red key lies,
            // but never r.
            EXPECT_NE(std::string(kind == kBlitCopy ? "rgby" : "wgby").find(got), std::string::npos)
                << "(" << x << "," << y << ") from " << c.at.x << "," << c.at.y;
          }
        }
      }
      // The result follows the placement and not the pixels changed: from (2, 2) at INT_MAX size
      // the visible part is all red key, so the keyed blit changes nothing but still returns 0.
      const bool visible = c.at.x < 4 && c.at.y < 4 && int64_t{c.at.x} + c.size.width > 0 &&
                           int64_t{c.at.y} + c.size.height > 0;
      EXPECT_EQ(result == 0, visible);
    }
  }
}

TEST_P(BlitTest, StretchesToNoSizeDrawNothing) {
  DrawPicture(source_, {"rg", "by"});
  DrawPicture(target_, FilledPicture(4, 4, 'w'));
  for (KitSize size : {KitSize{0, 3}, KitSize{3, 0}, KitSize{-1, 3}, KitSize{INT_MIN, INT_MIN}}) {
    BlitParams stretched;
    stretched.DestSize = size;
    EXPECT_NE(Blit(kBlitCopy, source_, stretched), 0);
  }
  EXPECT_EQ(PictureOf(target_), FilledPicture(4, 4, 'w'));
}

// Source and target overlap. A plain left-to-right copy in place would read pixels it had just
// written and smear the r along the row; the expected rows show the old pixels moved by one.
TEST_P(BlitTest, CopyOntoItselfMovesThePixels) {
  DrawPicture(target_, {"rgb.", "ymc."});
  EXPECT_EQ(target_.BlitFrom(kBlitCopy, target_.SurfaceOf(), At(1, 0), nullptr), 0);
  EXPECT_EQ(PictureOf(target_), (Picture{"rrgb", "yymc"}));
}

// The kind is checked even when the source is null: kind -1 throws, where a null source with a
// known kind only returns nonzero. The final picture shows that no refusal drew anything first.
TEST(Blit, RefusesAnAnchorAndUnknownKinds) {
  CFastPlane source, target;
  DrawPicture(source, {"r"});
  DrawPicture(target, {".."});
  BlitParams anchored;
  anchored.Anchor = 1;
  EXPECT_THROW(target.BlitFrom(kBlitCopy, source.SurfaceOf(), anchored, nullptr), CSyntaxException);
  EXPECT_THROW(target.BlitFrom(2, source.SurfaceOf(), BlitParams{}, nullptr), CSyntaxException);
  EXPECT_THROW(target.BlitFrom(-1, nullptr, BlitParams{}, nullptr), CSyntaxException);
  EXPECT_EQ(PictureOf(target), (Picture{".."}));
}

// The rectangle {INT_MIN, 1, 2, INT_MAX} cuts to columns 0 and 1 of row 1. One turned round is not
// swapped into order and fills nothing.
TEST(FillPlane, MakesTheClippedRectangleBlack) {
  const struct {
    const char* what;
    bool whole;
    KitRect rect;
    Picture expected;
  } cases[] = {
      {"whole plane", true, {}, {"...", "..."}},
      {"inside", false, {1, 0, 2, 2}, {"w.w", "w.w"}},
      {"cut at the left and top", false, {-5, -5, 1, 1}, {".ww", "www"}},
      {"int32 extremes", false, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {"...", "..."}},
      {"from int32 min to 2", false, {INT_MIN, 1, 2, INT_MAX}, {"www", "..w"}},
      {"off the plane", false, {3, 0, 9, 2}, {"www", "www"}},
      {"empty", false, {1, 1, 1, 2}, {"www", "www"}},
      {"turned round", false, {2, 2, 0, 0}, {"www", "www"}},
  };
  for (const auto& c : cases) {
    CFastPlane plane;
    DrawPicture(plane, {"www", "www"});
    plane.FillPlane(c.whole ? nullptr : &c.rect);
    EXPECT_EQ(PictureOf(plane), c.expected) << c.what;
  }
  CFastPlane empty;
  empty.FillPlane(nullptr);
  EXPECT_FALSE(empty.HasImage());
}

}  // namespace
