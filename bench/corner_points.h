// Benchmarks: the key frames' corner points of "Resource/Mekuri.ini", where a drag goes.
#pragma once

#include <vector>

#include "kit/base/kit_geometry.h"

// (RightX, RightY) of every key frame, in order, read with a settings store of its own (the
// program's store is left alone). When the file cannot be read, or holds fewer than two key
// frames, the demo's first and last corner points.
std::vector<KitPoint> ReadCornerPoints();
