// Game kit: what the planes ask of the platform's own pixel code, which the platform's library
// (kit/sdl/) supplies.
//
// The planes keep their pixels in CPixelStores and copy and fill them themselves, and the kit
// decodes image files into them itself (kit/draw/bmp_decoder.h). The platform draws the blits
// that it does better than a plain loop: colour-keyed blits, run-length encoded when asked, and
// stretched blits. What it needs for them it keeps per plane, in views of the plane's pixels that
// the plane owns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "kit/base/kit_geometry.h"
#include "kit/platform/pixel_store.h"

// The platform's views of one plane's pixels, kept from one blit to the next (an encoded view
// costs more to make than to draw from). Opaque outside the platform's library.
class CPixelViews;
struct PixelViewsDeleter {
  void operator()(CPixelViews* views) const;
};
using PixelViewsPtr = std::unique_ptr<CPixelViews, PixelViewsDeleter>;

// Views of `pixels`, which must stay where they are while the views live: a plane makes new ones
// whenever its pixel memory changes. nullptr when they cannot be made.
PixelViewsPtr MakePixelViews(CPixelStore& pixels);

// The pixels have been written: the views made from their content (the encoded ones) go.
void ForgetEncodedViews(CPixelViews& views);

// Draws the `from` rectangle of the source at `to` in the target, unscaled; both lie inside their
// planes already (PlaceBlit), and source and target may be the same plane. With `key`, source
// pixels of that colour leave the target as it is; with `rle` as well, the source is drawn from
// run-length encoded views of the rows of `from`. Pictures are the same either way. With `clip`
// (inside the target), only the target pixels inside it are drawn, exactly as the whole blit
// draws them. False when nothing could be drawn.
bool BlitPixels(CPixelViews& source, const KitRect& from, CPixelViews& target, KitPoint to,
                std::optional<uint32_t> key, bool rle, const KitRect* clip = nullptr);

// Draws the `from` rectangle of the source stretched to the `to` rectangle of the target (the
// visible part of a stretched image, as PlaceBlit gives it); with `key` as BlitPixels does,
// never encoded. False when nothing could be drawn.
bool StretchPixels(CPixelViews& source, const KitRect& from, CPixelViews& target,
                   const KitRect& to, std::optional<uint32_t> key);
