// Game kit: DrawEntry, one fill or unscaled blit onto a plane, as the display's back plane records
// it: what it draws, from which pixels (the source plane and the version of its pixels) and
// where. Two entries that compare equal draw the same pixels.
#pragma once

#include <cstdint>

#include "kit/base/kit_geometry.h"

class CPixelStore;
class CPixelViews;
class CSurfaceInfo;

enum class DrawKind : uint8_t {
  Fill,      // `to` becomes `colour`
  Copy,      // every source pixel
  ColorKey,  // source pixels of `colour` leave the target as it is
};

struct DrawEntry {
  DrawKind kind = DrawKind::Fill;
  // Only compared once the entry has been drawn: the plane may be gone by then.
  CSurfaceInfo* source = nullptr;
  uint64_t sourceVersion = 0;
  KitRect from;         // inside the source; the size of `to` (not used by a fill)
  KitRect to;           // inside the target, never empty
  uint32_t colour = 0;  // a fill's colour, a colour-key copy's transparent colour, else 0

  // Every target pixel in `to` gets a value of the entry's own, whatever it was before.
  bool IsOpaque() const { return kind != DrawKind::ColorKey; }
};

bool operator==(const DrawEntry& a, const DrawEntry& b);
inline bool operator!=(const DrawEntry& a, const DrawEntry& b) { return !(a == b); }

// Draws `entry` onto `target` (with `targetViews`, needed by a colour-key copy) inside `clip`
// alone; `clip` lies inside the target. The pixels it draws there are those it draws unclipped.
// False when nothing could be drawn.
bool DrawEntryOnto(const DrawEntry& entry, CPixelStore& target, CPixelViews* targetViews,
                   const KitRect& clip);
