// Game kit: CSurfaceInfo, the pixels of a plane and its transparent colour.
// Pixels read and written through this interface are 0x00RRGGBB.
#pragma once

#include <cstdint>

struct SDL_Surface;

class CSurfaceInfo {
 public:
  CSurfaceInfo() = default;
  ~CSurfaceInfo();
  CSurfaceInfo(const CSurfaceInfo&) = delete;
  CSurfaceInfo& operator=(const CSurfaceInfo&) = delete;

  bool HasImage() const { return surface_ != nullptr; }
  int32_t GetWidth() const;
  int32_t GetHeight() const;

  // Pixel access for tests and checks; outside the image, GetPixel gives 0 and SetPixel does nothing.
  uint32_t GetPixel(int32_t x, int32_t y) const;
  void SetPixel(int32_t x, int32_t y, uint32_t rgb);

  uint32_t GetTransparentColor() const { return transparent_; }
  void SetTransparentColor(uint32_t rgb);

  // The kit's own access to the pixel store. Takes ownership; nullptr leaves no image.
  void Adopt(SDL_Surface* surface);
  SDL_Surface* Surface() const { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
  uint32_t transparent_ = 0;
};
