// Game kit: arithmetic of rectangles that lie inside a plane (so every coordinate is between 0 and
// kMaxPlaneSide, and nothing overflows): intersections, bounds, containment and areas.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "kit/base/kit_geometry.h"

inline bool IsEmptyRect(const KitRect& r) { return r.right <= r.left || r.bottom <= r.top; }

inline int64_t RectArea(const KitRect& r) {
  return IsEmptyRect(r) ? 0 : int64_t{r.right - r.left} * int64_t{r.bottom - r.top};
}

inline bool SameRect(const KitRect& a, const KitRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Whether every pixel of `inner` (not empty) lies in `outer`.
inline bool RectContains(const KitRect& outer, const KitRect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The pixels in both, or nothing when there are none.
inline std::optional<KitRect> RectIntersection(const KitRect& a, const KitRect& b) {
  const KitRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom)};
  if (IsEmptyRect(r)) return std::nullopt;
  return r;
}

// The smallest rectangle around both.
inline KitRect RectBounds(const KitRect& a, const KitRect& b) {
  return KitRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom)};
}
