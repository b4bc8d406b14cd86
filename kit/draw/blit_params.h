// Game kit: BlitParams, what a blit draws and where. An absent field means position (0, 0),
// unscaled, the whole source, the whole target and the top-left anchor.
#pragma once

#include <optional>

#include "kit/base/kit_geometry.h"

struct BlitParams {
  std::optional<KitPoint> Position;
  std::optional<KitSize> DestSize;
  std::optional<KitRect> SourceRect;
  std::optional<KitRect> DestClip;
  int Anchor = 0;  // 0: Position is the top-left corner of the drawn image
};

// Kinds of BlitFrom.
constexpr int kBlitCopy = 0;      // every source pixel
constexpr int kBlitColorKey = 1;  // source pixels of the transparent colour leave the target as is
