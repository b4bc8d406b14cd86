// Art generator: the indigo cloth with its crimson lining, drawn at one pose of the peel.
#pragma once

#include <cairo.h>

#include "peel_path.h"

namespace art {

// Which parts to draw: the cloth alone, or the cloth with the soft shadows it casts.
enum class ClothParts { kClothOnly, kWithShadows };

// Draws the cloth at `pose` in client coordinates. The loops over the rod are drawn in every pose.
void DrawCloth(cairo_t* cr, const ClothPose& pose, ClothParts parts);

}  // namespace art
