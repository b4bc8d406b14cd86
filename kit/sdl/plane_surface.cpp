// Game kit: SDL surfaces in the planes' pixel format (see plane_surface.h).
#include "kit/sdl/plane_surface.h"

#include <algorithm>
#include <cstring>

#include "kit/draw/surface_info.h"

namespace {

// Makes the surface a plain opaque pixel store and clears the unused top byte of every pixel, so
// that pixels compare equal by their colour alone (the colour-key test compares all 32 bits).
void MakePlain(SDL_Surface* surface) {
  SDL_SetColorKey(surface, SDL_FALSE, 0);
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  // SDL requires a lock around pixel access to an RLE surface; the loop below and the copy and
  // fill functions access the pixels directly.
  SDL_SetSurfaceRLE(surface, 0);
  auto* row = static_cast<uint8_t*>(surface->pixels);
  // Steps by pitch, not by width, because a row may end in padding.
  for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
    auto* pixel = reinterpret_cast<uint32_t*>(row);
    // For example, 0xFF102030 becomes 0x00102030.
    for (int x = 0; x < surface->w; ++x) pixel[x] &= 0x00FFFFFFu;
  }
}

}  // namespace

SDL_Surface* CreatePlaneSurface(int32_t width, int32_t height) {
  if (!IsPlaneSizeAllowed(width, height)) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPlanePixelFormat);
  if (surface == nullptr) return nullptr;
  // Zero is black and also clears the unused top byte, so MakePlain is not needed here.
  SDL_FillRect(surface, nullptr, 0);
  return surface;
}

SDL_Surface* ToPlaneSurface(SDL_Surface* surface) {
  if (surface == nullptr) return nullptr;
  // A refused size frees the surface as well: ownership has passed in, and the caller must not
  // touch its pointer after a nullptr.
  if (!IsPlaneSizeAllowed(surface->w, surface->h)) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  // A surface already in the right format is changed in place and comes back as the same pointer;
  // otherwise the old one is freed.
  SDL_Surface* converted = surface;
  if (surface->format->format != kPlanePixelFormat) {
    converted = SDL_ConvertSurfaceFormat(surface, kPlanePixelFormat, 0);
    SDL_FreeSurface(surface);
    if (converted == nullptr) return nullptr;
  }
  // Needed on both paths: a conversion can carry the colour key and blend mode over, and a surface
  // that needed none may hold anything in its top bytes.
  MakePlain(converted);
  return converted;
}

// `surface` must not be null. The view has its own key and blend settings, but writes through it
// change the shared pixels.
SDL_Surface* CreatePlaneView(SDL_Surface* surface) {
  return SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32,
                                            surface->pitch, kPlanePixelFormat);
}

namespace {

constexpr int kPlaneBytesPerPixel = 4;

uint8_t* RowStart(SDL_Surface* surface, int x, int y) {
  // Widened before multiplying, so that a large offset does not overflow int. With pitch 2560, x 3
  // and y 2 lie at 5120 + 12 = 5132 bytes. Nothing checks the bounds.
  return static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch +
         static_cast<ptrdiff_t>(x) * kPlaneBytesPerPixel;
}

// Whether `width`-pixel rows at x 0 follow each other without a gap.
bool RowsAreContiguous(const SDL_Surface* surface, int x, int width) {
  // A full row of 640 pixels needs a pitch of exactly 2560; any padding or a narrower rectangle
  // fails, so one block operation never touches bytes outside the rectangle.
  return x == 0 && width == surface->w && surface->pitch == width * kPlaneBytesPerPixel;
}

}  // namespace

void CopyPlanePixels(SDL_Surface* source, const SDL_Rect& from, SDL_Surface* target, int x, int y) {
  // The width must not be negative, as the cast would turn it into a huge count.
  const size_t rowBytes = static_cast<size_t>(from.w) * kPlaneBytesPerPixel;
  const uint8_t* in = RowStart(source, from.x, from.y);
  uint8_t* out = RowStart(target, x, y);
  if (RowsAreContiguous(source, from.x, from.w) && RowsAreContiguous(target, x, from.w)) {
    std::memcpy(out, in, rowBytes * static_cast<size_t>(from.h));
    return;
  }
  for (int row = 0; row < from.h; ++row) {
    std::memcpy(out, in, rowBytes);
    in += source->pitch;
    // Each side advances by its own pitch, since the two surfaces may differ in width.
    out += target->pitch;
  }
}

void FillPlanePixels(SDL_Surface* surface, const SDL_Rect& area, Uint32 pixel) {
  uint8_t* out = RowStart(surface, area.x, area.y);
  const size_t width = static_cast<size_t>(area.w);
  // memset repeats a single byte, which suits 0; a pixel such as 0x00102030 has differing bytes
  // and needs the 32-bit fill below.
  if (pixel == 0) {
    const size_t rowBytes = width * kPlaneBytesPerPixel;
    if (RowsAreContiguous(surface, area.x, area.w)) {
      std::memset(out, 0, rowBytes * static_cast<size_t>(area.h));
      return;
    }
    for (int row = 0; row < area.h; ++row, out += surface->pitch) std::memset(out, 0, rowBytes);
    return;
  }
  for (int row = 0; row < area.h; ++row, out += surface->pitch) {
    // `pixel` is stored as given, so the caller must keep its top byte 0.
    std::fill_n(reinterpret_cast<Uint32*>(out), width, pixel);
  }
}
