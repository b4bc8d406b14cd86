// Game kit: colour-keyed blits of frames from a tall strip, which with run-length acceleration go
// through keyed views of the frame's rows alone. Each must draw exactly what the same blit draws
// without acceleration, for any frame, for more frames than a plane keeps views of, and after the
// strip's pixels or transparent colour have changed.
#include <gtest/gtest.h>

#include <string>

#include "kit/draw/fast_plane.h"
#include "support/pixel_picture.h"

namespace {

// Five frames of 3 x 2 pixels stacked from the top; white is transparent (the top-left pixel).
const Picture kStrip = {
    "wrg", "bwm",  // frame 0
    "ywk", "cwr",  // frame 1
    "wwg", "mbw",  // frame 2
    "rwy", "wkc",  // frame 3
    "gwb", "wwm",  // frame 4
};
constexpr int32_t kFrameHeight = 2;
constexpr int32_t kFrames = 5;

BlitParams Frame(int32_t frame, int32_t x, int32_t y) {
  BlitParams p;
  p.Position = KitPoint{x, y};
  p.SourceRect = KitRect{0, frame * kFrameHeight, 3, frame * kFrameHeight + kFrameHeight};
  return p;
}

// The target (4 x 3, grey) after a keyed blit of `params` from `strip`, with RLE on or off.
Picture KeyedBlit(CFastPlane& strip, const BlitParams& params, bool rle) {
  SetColorKeyRleEnabled(rle);
  CFastPlane target;
  DrawPicture(target, FilledPicture(4, 3, 'k'));
  target.BlitFrom(kBlitColorKey, strip.SurfaceOf(), params, nullptr);
  SetColorKeyRleEnabled(true);
  return PictureOf(target);
}

TEST(KeyedRows, EveryFrameOfAStripDrawsAsWithoutAcceleration) {
  CFastPlane strip;
  DrawPicture(strip, kStrip);
  for (int32_t frame = 0; frame < kFrames; ++frame) {
    for (const KitPoint at : {KitPoint{1, 1}, KitPoint{-1, 0}, KitPoint{2, 2}}) {
      SCOPED_TRACE("frame " + std::to_string(frame) + " at " + std::to_string(at.x) + ", " +
                   std::to_string(at.y));
      // Twice with acceleration: the second blit reuses the view the first one made.
      const Picture plain = KeyedBlit(strip, Frame(frame, at.x, at.y), false);
      EXPECT_EQ(KeyedBlit(strip, Frame(frame, at.x, at.y), true), plain);
      EXPECT_EQ(KeyedBlit(strip, Frame(frame, at.x, at.y), true), plain);
    }
  }
  // One frame spelt out: frame 3 at (1, 1) over grey.
  EXPECT_EQ(KeyedBlit(strip, Frame(3, 1, 1), true), (Picture{"kkkk", "krky", "kkkc"}));
}

TEST(KeyedRows, MoreRowBandsThanAPlaneKeepsViewsOfStillDrawRight) {
  // 40 one-row bands of a 40-row strip, each row its own colour pattern.
  Picture tall;
  const char letters[] = "rgbymc";
  tall.push_back("wrg");
  for (int row = 1; row < 40; ++row) {
    tall.push_back(std::string{letters[row % 6], 'w', letters[(row + 2) % 6]});
  }
  CFastPlane strip;
  DrawPicture(strip, tall);
  for (int32_t row = 0; row < 40; ++row) {
    BlitParams p;
    p.Position = KitPoint{0, 0};
    p.SourceRect = KitRect{0, row, 3, row + 1};
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(KeyedBlit(strip, p, true), KeyedBlit(strip, p, false));
  }
}

TEST(KeyedRows, FramesSeeChangesOfTheStrip) {
  CFastPlane strip;
  DrawPicture(strip, kStrip);
  EXPECT_EQ(KeyedBlit(strip, Frame(2, 0, 0), true), (Picture{"kkgk", "mbkk", "kkkk"}));

  // A changed pixel of frame 2.
  strip.SurfaceOf()->SetPixel(0, 4, ColorOfLetter('c'));
  EXPECT_EQ(KeyedBlit(strip, Frame(2, 0, 0), true), (Picture{"ckgk", "mbkk", "kkkk"}));

  // Another transparent colour: magenta now, so white is drawn.
  strip.SurfaceOf()->SetTransparentColor(ColorOfLetter('m'));
  EXPECT_EQ(KeyedBlit(strip, Frame(2, 0, 0), true), (Picture{"cwgk", "kbwk", "kkkk"}));

  // A blit onto the strip itself changes its pixels too.
  CFastPlane patch;
  DrawPicture(patch, {"yy"});
  BlitParams at;
  at.Position = KitPoint{1, 5};
  strip.BlitFrom(kBlitCopy, patch.SurfaceOf(), at, nullptr);
  EXPECT_EQ(KeyedBlit(strip, Frame(2, 0, 0), true), (Picture{"cwgk", "kyyk", "kkkk"}));
}

}  // namespace
