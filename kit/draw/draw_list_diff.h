// Game kit: what changed between two frames' lists of fills and blits onto the same plane.
//
// The lists are matched entry for entry, in order, equal entries only (a longest common
// subsequence, weighted by the entries' areas). Every entry left unmatched, in either list, has
// its destination rectangle changed. Outside those rectangles, both lists draw every pixel with
// the same entries in the same order, so drawing either gives the same pixels there.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/draw/damage_region.h"
#include "kit/draw/draw_entry.h"

// Adds the destination rectangles of the entries of `before` and `now` that the other list does
// not match to `changed`. `table` is the matching's working memory, kept by the caller from one
// call to the next so that a frame takes no fresh memory; what it holds before does not matter.
void AddChangedAreas(const std::vector<DrawEntry>& before, const std::vector<DrawEntry>& now,
                     CDamageRegion& changed, std::vector<int64_t>& table);
