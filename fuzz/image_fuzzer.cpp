// Game kit: fuzzing of the image loader and the blits. Each input is loaded as image bytes, the way
// LoadImageFile loads a file's bytes, and must decode as SDL's decoder, the one the kit used
// before, decodes it. When it loads, the plane must be within the plane limits with pixel (0, 0)
// as its transparent colour; it is then blitted, both kinds, with and without run-length
// acceleration, onto a small plane at positions before, inside and beyond it, cut to a source
// rectangle and stretched. The unclipped copies are checked pixel by pixel.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/draw/bmp_decoder.h"
#include "kit/draw/fast_plane.h"
#include "kit/draw/image_loader.h"
#include "kit/sdl/sdl_bmp_reference.h"

namespace {

constexpr int32_t kTargetWidth = 16;
constexpr int32_t kTargetHeight = 12;

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "image fuzzer: %s\n", what);
    abort();
  }
}

BlitParams At(int32_t x, int32_t y) {
  BlitParams params;
  params.Position = KitPoint{x, y};
  return params;
}

// After a blit of `kind` at (x, y) onto a black target, each target pixel that the image covers
// holds the image's pixel, or stays black where a colour-keyed blit meets the transparent colour.
void CheckBlitAt(CFastPlane& image, CFastPlane& target, int kind, int32_t x, int32_t y) {
  target.FillPlane(nullptr);
  const int result = target.BlitFrom(kind, image.SurfaceOf(), At(x, y), nullptr);
  Check(result == 0, "a blit onto the target's inside drew nothing");
  const CSurfaceInfo& from = *image.SurfaceOf();
  const CSurfaceInfo& to = *target.SurfaceOf();
  for (int32_t ty = y; ty < kTargetHeight && ty - y < from.GetHeight(); ++ty) {
    for (int32_t tx = x; tx < kTargetWidth && tx - x < from.GetWidth(); ++tx) {
      const uint32_t pixel = from.GetPixel(tx - x, ty - y);
      const bool kept = kind == kBlitColorKey && pixel == from.GetTransparentColor();
      Check(to.GetPixel(tx, ty) == (kept ? 0u : pixel), "a blit drew another pixel");
    }
  }
}

void BlitEveryWay(CFastPlane& image, CFastPlane& target) {
  const int32_t w = image.GetWidth();
  const int32_t h = image.GetHeight();
  const KitPoint positions[] = {
      {-w + 1, -h + 1},  {-3, -2},           {kTargetWidth - 1, kTargetHeight - 1},
      {kTargetWidth, 0}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX},
      {-w, 0},
  };
  for (int kind : {kBlitCopy, kBlitColorKey}) {
    CheckBlitAt(image, target, kind, 0, 0);
    CheckBlitAt(image, target, kind, 5, 3);
    for (const KitPoint& p : positions)
      target.BlitFrom(kind, image.SurfaceOf(), At(p.x, p.y), nullptr);

    BlitParams cut = At(-1, 2);
    cut.SourceRect = KitRect{1, h / 2, w + 5, INT_MAX};
    target.BlitFrom(kind, image.SurfaceOf(), cut, nullptr);

    BlitParams stretched = At(-2, -1);
    stretched.DestSize = KitSize{kTargetWidth + 3, 5};
    target.BlitFrom(kind, image.SurfaceOf(), stretched, nullptr);
    stretched.Position = KitPoint{INT_MIN / 2, 3};
    stretched.DestSize = KitSize{INT_MAX, 2};
    target.BlitFrom(kind, image.SurfaceOf(), stretched, nullptr);
  }
}

// The kit's decoder reads what SDL's reads, pixel for pixel.
void CheckAgainstSdl(const uint8_t* data, size_t size) {
  if (CheckImageHeader(data, size) != ImageHeaderCheck::kAccepted) return;
  const std::string difference = DifferenceFromSdl(data, size, DecodeBmp(data, size));
  if (!difference.empty()) {
    std::fprintf(stderr, "image fuzzer: the kit's decoder and SDL's differ: %s\n",
                 difference.c_str());
    abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckAgainstSdl(data, size);
  CFastPlane image;
  if (image.LoadImageBytes(data, size) != 0) {
    Check(!image.HasImage(), "a failed load left an image");
    return 0;
  }
  Check(IsPlaneSizeAllowed(image.GetWidth(), image.GetHeight()), "an image beyond the limits");
  Check(image.SurfaceOf()->GetTransparentColor() == image.SurfaceOf()->GetPixel(0, 0),
        "the transparent colour is not that of pixel (0, 0)");

  CFastPlane target;
  Check(target.CreateBlank(kTargetWidth, kTargetHeight) == 0, "no target plane");
  for (bool rle : {false, true}) {
    SetColorKeyRleEnabled(rle);
    BlitEveryWay(image, target);
  }
  SetColorKeyRleEnabled(false);
  return 0;
}
