// Game kit: where a blit lands (see blit_geometry.h).
#include "kit/draw/blit_geometry.h"

#include <algorithm>
#include <cstdint>

#include "kit/draw/plane_rects.h"

namespace {

struct Rect64 {
  int64_t left;
  int64_t top;
  int64_t right;
  int64_t bottom;

  bool IsEmpty() const { return right <= left || bottom <= top; }
  int64_t Width() const { return right - left; }
  int64_t Height() const { return bottom - top; }
};

Rect64 From(const KitRect& r) { return {r.left, r.top, r.right, r.bottom}; }
Rect64 WholeOf(KitSize size) { return {0, 0, size.width, size.height}; }

Rect64 Intersect(const Rect64& a, const Rect64& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// Every caller passes a rectangle that lies inside a plane, so each value fits in int32.
KitRect To32(const Rect64& r) {
  return {static_cast<int32_t>(r.left), static_cast<int32_t>(r.top),
          static_cast<int32_t>(r.right), static_cast<int32_t>(r.bottom)};
}

// The source span that covers the destination span [from, to) of a span of `destLength` that
// stretches a source span of `sourceLength`; offsets are from the starts of both spans and are
// never negative. Wide enough that every covered source pixel is in it.
void CoveredSpan(int64_t from, int64_t to, int64_t destLength, int64_t sourceLength,
                 int64_t* first, int64_t* last) {
  *first = from * sourceLength / destLength;
  *last = (to * sourceLength + destLength - 1) / destLength;
}

}  // namespace

std::optional<BlitPlacement> PlaceBlit(KitSize sourceSize, KitSize targetSize,
                                       const BlitParams& params) {
  const Rect64 image = WholeOf(sourceSize);
  const Rect64 source = Intersect(params.SourceRect ? From(*params.SourceRect) : image, image);
  if (source.IsEmpty()) return std::nullopt;

  Rect64 clip = WholeOf(targetSize);
  if (params.DestClip) clip = Intersect(clip, From(*params.DestClip));

  const int64_t x = params.Position ? params.Position->x : 0;
  const int64_t y = params.Position ? params.Position->y : 0;
  const int64_t destWidth = params.DestSize ? params.DestSize->width : source.Width();
  const int64_t destHeight = params.DestSize ? params.DestSize->height : source.Height();
  const Rect64 dest{x, y, x + destWidth, y + destHeight};
  if (dest.IsEmpty()) return std::nullopt;

  const Rect64 visible = Intersect(dest, clip);
  if (visible.IsEmpty()) return std::nullopt;

  Rect64 cut;
  if (!params.DestSize) {
    cut = {source.left + (visible.left - dest.left), source.top + (visible.top - dest.top),
           source.left + (visible.right - dest.left), source.top + (visible.bottom - dest.top)};
  } else {
    int64_t left, right, top, bottom;
    CoveredSpan(visible.left - dest.left, visible.right - dest.left, destWidth, source.Width(),
                &left, &right);
    CoveredSpan(visible.top - dest.top, visible.bottom - dest.top, destHeight, source.Height(),
                &top, &bottom);
    cut = {source.left + left, source.top + top, source.left + right, source.top + bottom};
  }
  return BlitPlacement{To32(cut), To32(visible)};
}

std::optional<KitRect> ClipToPlane(const KitRect& rect, KitSize size) {
  return RectIntersection(rect, KitRect{0, 0, size.width, size.height});
}
