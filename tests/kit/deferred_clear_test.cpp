// Game kit: a whole-plane clear waits for the next use of the pixels, and a plain copy that
// covers the whole plane next makes it unnecessary. Whatever comes after the clear must see a
// black plane: no old pixel may ever show through.
#include <gtest/gtest.h>

#include <functional>

#include "kit/draw/fast_plane.h"
#include "support/pixel_picture.h"

namespace {

BlitParams At(int32_t x, int32_t y) {
  BlitParams p;
  p.Position = KitPoint{x, y};
  return p;
}

struct AfterClearCase {
  const char* what;
  std::function<void(CFastPlane& target, CFastPlane& source)> step;
  Picture expected;
};

// The target holds grey before it is cleared; the source is 3 x 2 with white transparent.
const Picture kOld = FilledPicture(3, 2, 'k');
const Picture kSource = {"wrg", "bym"};

TEST(DeferredClear, WhatFollowsAClearSeesABlackPlane) {
  const AfterClearCase cases[] = {
      {"nothing", [](CFastPlane&, CFastPlane&) {}, {"...", "..."}},
      {"a pixel set",
       [](CFastPlane& t, CFastPlane&) { t.SurfaceOf()->SetPixel(1, 0, ColorOfLetter('r')); },
       {".r.", "..."}},
      {"a copy of a part",
       [](CFastPlane& t, CFastPlane& s) { t.BlitFrom(kBlitCopy, s.SurfaceOf(), At(2, 1), nullptr); },
       {"...", "..w"}},
      {"a copy over every pixel",
       [](CFastPlane& t, CFastPlane& s) { t.BlitFrom(kBlitCopy, s.SurfaceOf(), At(0, 0), nullptr); },
       {"wrg", "bym"}},
      {"a colour-key copy over every pixel",
       [](CFastPlane& t, CFastPlane& s) {
         t.BlitFrom(kBlitColorKey, s.SurfaceOf(), At(0, 0), nullptr);
       },
       {".rg", "bym"}},
      {"a stretched copy over every pixel",
       [](CFastPlane& t, CFastPlane& s) {
         BlitParams p = At(0, 0);
         p.DestSize = KitSize{3, 2};
         t.BlitFrom(kBlitCopy, s.SurfaceOf(), p, nullptr);
       },
       {"wrg", "bym"}},
      {"a copy of itself",
       [](CFastPlane& t, CFastPlane&) { t.BlitFrom(kBlitCopy, t.SurfaceOf(), At(1, 0), nullptr); },
       {"...", "..."}},
      {"a second clear of a part",
       [](CFastPlane& t, CFastPlane&) {
         const KitRect part{0, 0, 1, 1};
         t.FillPlane(&part);
       },
       {"...", "..."}},
  };
  for (const AfterClearCase& c : cases) {
    SCOPED_TRACE(c.what);
    CFastPlane target;
    CFastPlane source;
    DrawPicture(target, kOld);
    DrawPicture(source, kSource);
    target.FillPlane(nullptr);
    c.step(target, source);
    EXPECT_EQ(c.expected, PictureOf(target));
  }
}

TEST(DeferredClear, AClearedPlaneDrawsBlackAsASource) {
  CFastPlane source;
  DrawPicture(source, kSource);  // transparent white
  source.FillPlane(nullptr);
  for (const int kind : {kBlitCopy, kBlitColorKey}) {
    SCOPED_TRACE(kind);
    CFastPlane target;
    DrawPicture(target, FilledPicture(4, 3, 'k'));
    target.BlitFrom(kind, source.SurfaceOf(), At(1, 1), nullptr);
    EXPECT_EQ((Picture{"kkkk", "k...", "k..."}), PictureOf(target));
  }
}

TEST(DeferredClear, AKeyedViewMadeAfterAClearSeesIt) {
  // A keyed blit from a plane makes its keyed view; a clear and new pixels must reach it.
  CFastPlane source;
  DrawPicture(source, {"wr", "gb"});
  CFastPlane target;
  DrawPicture(target, FilledPicture(2, 2, 'k'));
  target.BlitFrom(kBlitColorKey, source.SurfaceOf(), At(0, 0), nullptr);
  EXPECT_EQ((Picture{"kr", "gb"}), PictureOf(target));

  source.FillPlane(nullptr);
  source.SurfaceOf()->SetPixel(0, 1, ColorOfLetter('y'));
  target.BlitFrom(kBlitColorKey, source.SurfaceOf(), At(0, 0), nullptr);
  EXPECT_EQ((Picture{"..", "y."}), PictureOf(target));
}

}  // namespace
