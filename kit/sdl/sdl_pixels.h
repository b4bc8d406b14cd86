// Game kit, SDL backend: SDL surfaces over the kit's pixel stores, in the one pixel format of
// every plane. Internal to kit/sdl/: this header includes SDL.
#pragma once

#include <SDL.h>

#include "kit/base/kit_geometry.h"
#include "kit/platform/pixel_store.h"

// 32-bit XRGB: the format of every plane, with its unused top byte 0.
constexpr Uint32 kPlanePixelFormat = SDL_PIXELFORMAT_RGB888;

// A surface over the pixels at `pixels` of `width` x `height`, rows `pitch` bytes apart, which
// must outlive it (freeing it leaves them alone); no colour key, no blending, no RLE. nullptr when
// SDL cannot make one.
SDL_Surface* CreateSurfaceOver(void* pixels, int32_t width, int32_t height, int32_t pitch);
SDL_Surface* CreateSurfaceOver(CPixelStore& pixels);

// The pixels of `surface` (in the planes' format, unlocked) as a store that views them.
CPixelStore LendSurfacePixels(SDL_Surface* surface);

inline SDL_Rect ToSdlRect(const KitRect& r) {
  return SDL_Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
}
inline KitRect ToKitRect(const SDL_Rect& r) { return KitRect{r.x, r.y, r.x + r.w, r.y + r.h}; }
