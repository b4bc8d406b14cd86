// Game kit, SDL backend: SDL's BMP decoder as the reference (see sdl_bmp_reference.h).
#include "kit/sdl/sdl_bmp_reference.h"

#include <climits>
#include <sstream>

#include "kit/sdl/sdl_pixels.h"

namespace {

// Decodes a BMP through SDL into a pixel store and describes the first mismatch between that
// result and the kit's own pixels. The comparison settles run-length true-colour images from the
// header alone, then checks in turn whether both sides read the image, its size and its pixels. An
// empty string means agreement.
void FreeSurface(void* surface) { SDL_FreeSurface(static_cast<SDL_Surface*>(surface)); }

// Little-endian, for `length` up to 4: bytes 28 00 00 00 (hex) give 40. Bytes past the end count
// as 0, so a short file needs no check by the caller.
uint32_t Le(const uint8_t* bytes, size_t size, size_t at, size_t length) {
  uint32_t value = 0;
  for (size_t i = 0; i < length && at + i < size; ++i) value |= uint32_t{bytes[at + i]} << (8 * i);
  return value;
}

// RLE8 or RLE4 on an image of more than 8 bits, in an info header.
bool IsTrueColourRunLength(const uint8_t* bytes, size_t size) {
  // A header shorter than 40 bytes has no compression field at offset 30.
  if (Le(bytes, size, 14, 4) < 40) return false;
  const uint32_t compression = Le(bytes, size, 30, 4);
  return Le(bytes, size, 28, 2) > 8 && (compression == 1 || compression == 2);
}

}  // namespace

CPixelStore DecodeBmpWithSdl(const uint8_t* bytes, size_t size) {
  // SDL takes the length as an int.
  if (bytes == nullptr || size > INT_MAX) return CPixelStore();
  SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (stream == nullptr) return CPixelStore();
  SDL_Surface* decoded = SDL_LoadBMP_RW(stream, 1);  // closes the stream
  if (decoded == nullptr) return CPixelStore();
  if (decoded->format->format != kPlanePixelFormat) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, kPlanePixelFormat, 0);
    // Freed before the check, so a failed conversion leaks nothing.
    SDL_FreeSurface(decoded);
    if (converted == nullptr) return CPixelStore();
    decoded = converted;
  }
  CPixelStore pixels = CPixelStore::Owned(decoded->pixels, decoded->w, decoded->h, decoded->pitch,
                                          FreeSurface, decoded);
  if (!IsPlaneSizeAllowed(pixels.Width(), pixels.Height())) return CPixelStore();
  ClearUnusedBytes(pixels);
  return pixels;
}

std::string DifferenceFromSdl(const uint8_t* bytes, size_t size, const CPixelStore& decoded) {
  if (IsTrueColourRunLength(bytes, size)) {
    return decoded.IsEmpty() ? "" : "a run-length stream of a true-colour image was read";
  }
  const CPixelStore sdl = DecodeBmpWithSdl(bytes, size);
  if (decoded.IsEmpty() != sdl.IsEmpty()) {
    return decoded.IsEmpty() ? "only SDL reads the image" : "only the kit reads the image";
  }
  std::ostringstream what;
  // Equal sizes keep the loops below inside both stores.
  if (decoded.Width() != sdl.Width() || decoded.Height() != sdl.Height()) {
    what << "size " << decoded.Width() << "x" << decoded.Height() << ", SDL's " << sdl.Width()
         << "x" << sdl.Height();
    return what.str();
  }
  for (int32_t y = 0; y < sdl.Height(); ++y) {
    for (int32_t x = 0; x < sdl.Width(); ++x) {
      if (decoded.Row(y)[x] != sdl.Row(y)[x]) {
        // Hex is set after the coordinates, which stay decimal, and holds for both pixel values.
        what << "pixel (" << x << ", " << y << ") " << std::hex << decoded.Row(y)[x] << ", SDL's "
             << sdl.Row(y)[x];
        return what.str();
      }
    }
  }
  return "";
}
