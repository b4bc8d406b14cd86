// Game kit: drawing one recorded fill or blit, whole or inside a clip rectangle.
#include "kit/draw/draw_entry.h"

#include <optional>
#include <utility>

#include "kit/draw/plane_rects.h"
#include "kit/draw/surface_info.h"
#include "kit/platform/pixel_store.h"
#include "kit/platform/platform_pixels.h"

bool operator==(const DrawEntry& a, const DrawEntry& b) {
  return a.kind == b.kind && a.source == b.source && a.sourceVersion == b.sourceVersion &&
         SameRect(a.from, b.from) && SameRect(a.to, b.to) && a.colour == b.colour;
}

bool DrawEntryOnto(const DrawEntry& entry, CPixelStore& target, CPixelViews* targetViews,
                   const KitRect& clip) {
  const std::optional<KitRect> area = RectIntersection(entry.to, clip);
  if (!area) return false;
  switch (entry.kind) {
    case DrawKind::Fill:
      FillPixels(target, *area, entry.colour);
      return true;
    case DrawKind::Copy: {
      const int32_t dx = area->left - entry.to.left;
      const int32_t dy = area->top - entry.to.top;
      const KitRect from{entry.from.left + dx, entry.from.top + dy,
                         entry.from.left + dx + (area->right - area->left),
                         entry.from.top + dy + (area->bottom - area->top)};
      // The reading overload: the writing one would have the recorder carry out its list mid-draw.
      CopyPixels(std::as_const(*entry.source).Pixels(), from, target,
                 KitPoint{area->left, area->top});
      return true;
    }
    case DrawKind::ColorKey: {
      // The platform cuts the blit to the clip itself, so that it draws from the same views of
      // the source's rows as the unclipped blit does (keeping their encodings from frame to
      // frame).
      CPixelViews* sourceViews = entry.source->ReadViews();
      if (sourceViews == nullptr || targetViews == nullptr) return false;
      const bool clipped = !SameRect(*area, entry.to);
      return BlitPixels(*sourceViews, entry.from, *targetViews,
                        KitPoint{entry.to.left, entry.to.top}, entry.colour,
                        IsColorKeyRleEnabled(), clipped ? &*area : nullptr);
    }
  }
  return false;
}
