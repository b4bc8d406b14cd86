// Game kit: SDL surfaces in the planes' pixel format (see plane_surface.h).
#include "kit/plane_surface.h"

#include "kit/surface_info.h"

namespace {

// Makes the surface a plain opaque pixel store and clears the unused top byte of every pixel, so
// that pixels compare equal by their colour alone (the colour-key test compares all 32 bits).
void MakePlain(SDL_Surface* surface) {
  SDL_SetColorKey(surface, SDL_FALSE, 0);
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  SDL_SetSurfaceRLE(surface, 0);
  auto* row = static_cast<uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
    auto* pixel = reinterpret_cast<uint32_t*>(row);
    for (int x = 0; x < surface->w; ++x) pixel[x] &= 0x00FFFFFFu;
  }
}

}  // namespace

SDL_Surface* CreatePlaneSurface(int32_t width, int32_t height) {
  if (!IsPlaneSizeAllowed(width, height)) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPlanePixelFormat);
  if (surface == nullptr) return nullptr;
  SDL_FillRect(surface, nullptr, 0);
  return surface;
}

SDL_Surface* ToPlaneSurface(SDL_Surface* surface) {
  if (surface == nullptr) return nullptr;
  if (!IsPlaneSizeAllowed(surface->w, surface->h)) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_Surface* converted = surface;
  if (surface->format->format != kPlanePixelFormat) {
    converted = SDL_ConvertSurfaceFormat(surface, kPlanePixelFormat, 0);
    SDL_FreeSurface(surface);
    if (converted == nullptr) return nullptr;
  }
  MakePlain(converted);
  return converted;
}

SDL_Surface* CreatePlaneView(SDL_Surface* surface) {
  return SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32,
                                            surface->pitch, kPlanePixelFormat);
}
