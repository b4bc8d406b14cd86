// Game kit: where a blit lands. The source rectangle is cut to the source image, the destination
// rectangle is clipped to the target (and its clip rectangle), and the source is cut by the same
// amounts. All arithmetic is 64-bit, so positions, sizes and rectangles may be anything in int32.
#pragma once

#include <optional>

#include "kit/base/kit_geometry.h"
#include "kit/draw/blit_params.h"

struct BlitPlacement {
  KitRect source;  // inside the source image, never empty
  KitRect dest;    // inside the target, never empty; the size of `source` unless scaled
};

// Where a blit of an image of `sourceSize` onto a target of `targetSize` lands, or nothing when
// no pixel is left to draw. With params.DestSize set the source is stretched to that size; the
// visible part of the stretched image then takes the source columns and rows that it covers.
// params.Anchor is not looked at.
std::optional<BlitPlacement> PlaceBlit(KitSize sourceSize, KitSize targetSize,
                                       const BlitParams& params);

// `rect` clipped to a plane of `size`, or nothing when no pixel of it lies on the plane.
std::optional<KitRect> ClipToPlane(const KitRect& rect, KitSize size);
