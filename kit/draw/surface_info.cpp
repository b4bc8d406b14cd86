// Game kit: CSurfaceInfo, the pixels of a plane and its transparent colour.
#include "kit/draw/surface_info.h"

#include <atomic>

#include "kit/sdl/plane_surface.h"

namespace {

std::atomic<bool> g_colorKeyRle{true};

uint32_t* PixelAt(SDL_Surface* surface, int32_t x, int32_t y) {
  auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
  return reinterpret_cast<uint32_t*>(row) + x;
}

}  // namespace

bool IsPlaneSizeAllowed(int64_t width, int64_t height) {
  return width >= 1 && height >= 1 && width <= kMaxPlaneSide && height <= kMaxPlaneSide &&
         width * height <= kMaxPlanePixels;
}

void SetColorKeyRleEnabled(bool enabled) { g_colorKeyRle.store(enabled); }
bool IsColorKeyRleEnabled() { return g_colorKeyRle.load(); }

CSurfaceInfo::~CSurfaceInfo() { Adopt(nullptr); }

int32_t CSurfaceInfo::GetWidth() const { return surface_ == nullptr ? 0 : surface_->w; }
int32_t CSurfaceInfo::GetHeight() const { return surface_ == nullptr ? 0 : surface_->h; }

SDL_Surface* CSurfaceInfo::Surface() const {
  if (clearPending_) {
    clearPending_ = false;
    FillPlanePixels(surface_, SDL_Rect{0, 0, surface_->w, surface_->h}, 0);
  }
  return surface_;
}

void CSurfaceInfo::ClearLater() {
  if (surface_ != nullptr) clearPending_ = true;
}

uint32_t CSurfaceInfo::GetPixel(int32_t x, int32_t y) const {
  if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  return *PixelAt(Surface(), x, y);
}

void CSurfaceInfo::SetPixel(int32_t x, int32_t y, uint32_t rgb) {
  if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
  *PixelAt(Surface(), x, y) = rgb & 0x00FFFFFFu;
  PixelsChanged();
}

void CSurfaceInfo::SetTransparentColor(uint32_t rgb) {
  transparent_ = rgb & 0x00FFFFFFu;
  DropKeyedView();
}

void CSurfaceInfo::Adopt(SDL_Surface* surface) {
  DropKeyedView();
  clearPending_ = false;
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  surface_ = ToPlaneSurface(surface);
}

SDL_Surface* CSurfaceInfo::KeyedSurface() {
  if (surface_ == nullptr) return nullptr;
  const bool rle = IsColorKeyRleEnabled();
  if (keyed_ != nullptr && keyedRle_ != rle) DropKeyedView();
  if (keyed_ == nullptr) {
    keyed_ = CreatePlaneView(Surface());
    if (keyed_ == nullptr) return nullptr;
    // The one place that decides on RLE: SDL encodes the view on its first blit and then keeps
    // the encoding, which is why every change of the pixels drops the view.
    SDL_SetColorKey(keyed_, rle ? (SDL_TRUE | SDL_RLEACCEL) : SDL_TRUE, transparent_);
    keyedRle_ = rle;
  }
  return keyed_;
}

SDL_Surface* CSurfaceInfo::KeyedRows(int32_t top, int32_t height, int32_t& viewTop) {
  viewTop = 0;
  SDL_Surface* whole = KeyedSurface();
  // A band from the first row would blit no faster through a view of its own (SDL stops after
  // the rows it needs), but the whole view is encoded whole on its first blit, so a tall strip
  // gets band views from every row, the first one included.
  if (whole == nullptr || !keyedRle_ || (top == 0 && height >= surface_->h)) return whole;
  for (const KeyedBand& band : bands_) {
    if (band.top == top && band.height == height) {
      viewTop = top;
      return band.view;
    }
  }
  if (bands_.size() >= kMaxKeyedBands) return whole;
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
      PixelAt(Surface(), 0, top), surface_->w, height, 32, surface_->pitch, kPlanePixelFormat);
  if (view == nullptr) return whole;
  SDL_SetColorKey(view, SDL_TRUE | SDL_RLEACCEL, transparent_);
  bands_.push_back({top, height, view});
  viewTop = top;
  return view;
}

void CSurfaceInfo::PixelsChanged() { DropKeyedView(); }

void CSurfaceInfo::DropKeyedView() {
  for (const KeyedBand& band : bands_) SDL_FreeSurface(band.view);
  bands_.clear();
  if (keyed_ != nullptr) SDL_FreeSurface(keyed_);
  keyed_ = nullptr;
}
