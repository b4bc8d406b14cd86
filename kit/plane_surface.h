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
