// Game kit: CSurfaceInfo, the pixels of a plane and its transparent colour.
#include "kit/draw/surface_info.h"

#include <atomic>
#include <utility>

namespace {

std::atomic<bool> g_colorKeyRle{true};

}  // namespace

void SetColorKeyRleEnabled(bool enabled) { g_colorKeyRle.store(enabled); }
bool IsColorKeyRleEnabled() { return g_colorKeyRle.load(); }

CPixelStore& CSurfaceInfo::Pixels() {
  if (clearPending_) {
    clearPending_ = false;
    FillPixels(pixels_, KitRect{0, 0, pixels_.Width(), pixels_.Height()}, 0);
  }
  return pixels_;
}

const CPixelStore& CSurfaceInfo::Pixels() const {
  return const_cast<CSurfaceInfo*>(this)->Pixels();
}

void CSurfaceInfo::ClearLater() {
  if (HasImage()) clearPending_ = true;
}

uint32_t CSurfaceInfo::GetPixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) return 0;
  return Pixels().Row(y)[x];
}

void CSurfaceInfo::SetPixel(int32_t x, int32_t y, uint32_t rgb) {
  if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) return;
  Pixels().Row(y)[x] = rgb & 0x00FFFFFFu;
  PixelsChanged();
}

void CSurfaceInfo::SetTransparentColor(uint32_t rgb) { transparent_ = rgb & 0x00FFFFFFu; }

void CSurfaceInfo::Adopt(CPixelStore pixels) {
  views_.reset();
  clearPending_ = false;
  pixels_ = std::move(pixels);
}

WindowPixels CSurfaceInfo::BorrowWindowPixels(IPlatformBackend& backend, PlatformWindowId window,
                                              KitSize size) {
  const uint8_t* data = pixels_.Data();
  const int32_t width = pixels_.Width();
  const int32_t height = pixels_.Height();
  const int32_t pitch = pixels_.Pitch();
  const WindowPixels lent = backend.LendWindowPixels(window, size, pixels_);
  const bool moved = pixels_.Data() != data || pixels_.Width() != width ||
                     pixels_.Height() != height || pixels_.Pitch() != pitch;
  if (moved || lent == WindowPixels::Renewed) {
    // New memory: views of the old one would draw into pixels that are gone.
    views_.reset();
    clearPending_ = false;
  }
  return lent;
}

CPixelViews* CSurfaceInfo::Views() {
  if (!HasImage()) return nullptr;
  Pixels();
  if (views_ == nullptr) views_ = MakePixelViews(pixels_);
  return views_.get();
}

void CSurfaceInfo::PixelsChanged() {
  if (views_ != nullptr) ForgetEncodedViews(*views_);
}
