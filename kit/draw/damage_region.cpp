// Game kit: the changed pixels of a plane as a short list of rectangles.
#include "kit/draw/damage_region.h"

#include <optional>

#include "kit/draw/plane_rects.h"

namespace {

// Pixels that the bounds of `a` and `b` hold besides `a` and `b` (overlap counted once).
int64_t Waste(const KitRect& a, const KitRect& b) {
  const std::optional<KitRect> overlap = RectIntersection(a, b);
  const int64_t covered = RectArea(a) + RectArea(b) - (overlap ? RectArea(*overlap) : 0);
  return RectArea(RectBounds(a, b)) - covered;
}

}  // namespace

void CDamageRegion::Add(const KitRect& rect) {
  if (IsEmptyRect(rect)) return;
  KitRect adding = rect;
  // Each merge grows the rectangle being added, which may then take in others: go round again.
  for (size_t i = 0; i < rects_.size();) {
    const KitRect& kept = rects_[i];
    if (RectContains(kept, adding)) return;
    if (RectContains(adding, kept) || Waste(kept, adding) <= kMergeSlack) {
      adding = RectBounds(kept, adding);
      rects_.erase(rects_.begin() + static_cast<ptrdiff_t>(i));
      i = 0;
      continue;
    }
    ++i;
  }
  rects_.push_back(adding);
  if (rects_.size() > kMaxRects) MergeCheapestPair();
}

void CDamageRegion::Add(const CDamageRegion& other) {
  for (const KitRect& rect : other.rects_) Add(rect);
}

void CDamageRegion::MergeCheapestPair() {
  size_t first = 0;
  size_t second = 1;
  int64_t least = -1;
  for (size_t i = 0; i < rects_.size(); ++i) {
    for (size_t j = i + 1; j < rects_.size(); ++j) {
      const int64_t waste = Waste(rects_[i], rects_[j]);
      if (least < 0 || waste < least) {
        least = waste;
        first = i;
        second = j;
      }
    }
  }
  const KitRect merged = RectBounds(rects_[first], rects_[second]);
  rects_.erase(rects_.begin() + static_cast<ptrdiff_t>(second));
  rects_.erase(rects_.begin() + static_cast<ptrdiff_t>(first));
  Add(merged);
}

void CDamageRegion::CutTo(const KitRect& clip, std::vector<KitRect>& out) const {
  out.clear();
  for (const KitRect& rect : rects_) {
    if (const std::optional<KitRect> cut = RectIntersection(rect, clip)) out.push_back(*cut);
  }
}
