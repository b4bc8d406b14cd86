// Game kit: SDL surfaces in the one pixel format of every plane (32-bit XRGB, the unused top byte
// always 0, no colour key, no blending). Kit-internal: this header includes SDL.
#pragma once

#include <SDL.h>

#include <cstdint>

constexpr Uint32 kPlanePixelFormat = SDL_PIXELFORMAT_RGB888;

// A black surface of `width` x `height`, or nullptr when the size is not allowed for a plane
// (IsPlaneSizeAllowed) or memory runs out.
SDL_Surface* CreatePlaneSurface(int32_t width, int32_t height);

// Takes ownership of `surface` (any format) and gives it back in the planes' format, or nullptr
// when it cannot be converted (then `surface` is freed too). nullptr in, nullptr out.
SDL_Surface* ToPlaneSurface(SDL_Surface* surface);

// A second surface over the pixels of `surface`, which must outlive it; freeing the view leaves
// the pixels alone. Used to blit the same pixels with other settings (colour key, scaling).
SDL_Surface* CreatePlaneView(SDL_Surface* surface);

// Copies the `from` rectangle of `source` to (`x`, `y`) of `target`, both in the planes' format,
// unlocked and without RLE, with the C library's memcpy row by row (one call when the rows are
// contiguous on both sides). SDL's own copy streams its stores past the cache, so the next layer
// and the present would read the pixels back from memory. The rectangle must lie inside both
// surfaces, which must not share pixels.
void CopyPlanePixels(SDL_Surface* source, const SDL_Rect& from, SDL_Surface* target, int x, int y);

// Sets every pixel of `area` (inside the surface, in the planes' format) to `pixel`, with stores
// that stay in the cache, for the same reason.
void FillPlanePixels(SDL_Surface* surface, const SDL_Rect& area, Uint32 pixel);
