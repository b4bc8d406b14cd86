// Game kit: CDamageRegion, the pixels of a plane that changed, as a short list of rectangles.
//
// Rectangles are kept apart while that saves drawing and sending pixels, and merged into their
// bounds where the bounds cost about as much (each rectangle is one more request to the window
// system). The list holds at most kMaxRects rectangles; the rectangles may overlap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kit/base/kit_geometry.h"

class CDamageRegion {
 public:
  static constexpr size_t kMaxRects = 8;
  // Two rectangles are merged when their bounds hold no more than this many pixels besides both:
  // about what one more request to the window system costs.
  static constexpr int64_t kMergeSlack = 4096;

  bool IsEmpty() const { return rects_.empty(); }
  const std::vector<KitRect>& Rects() const { return rects_; }
  void Clear() { rects_.clear(); }

  // Adds the pixels of `rect` (an empty one adds nothing).
  void Add(const KitRect& rect);
  void Add(const CDamageRegion& other);

  // The region's rectangles cut to `clip`, into `out` (emptied first).
  void CutTo(const KitRect& clip, std::vector<KitRect>& out) const;

 private:
  void MergeCheapestPair();

  std::vector<KitRect> rects_;
};
