// Game kit: CSurfaceInfo, the pixels of a plane and its transparent colour.
#include "kit/draw/surface_info.h"

#include <atomic>
#include <utility>

#include "kit/draw/frame_recorder.h"

namespace {

std::atomic<bool> g_colorKeyRle{true};
// One counter for all surfaces keeps a number from ever being shared by two of them. It starts at
// 1, so 0 stays the value of a version not yet drawn.
std::atomic<uint64_t> g_nextVersion{1};

}  // namespace

void SetColorKeyRleEnabled(bool enabled) { g_colorKeyRle.store(enabled); }
bool IsColorKeyRleEnabled() { return g_colorKeyRle.load(); }

CSurfaceInfo::CSurfaceInfo() { NewVersion(); }

CSurfaceInfo::~CSurfaceInfo() {
  if (pendingReader_ != nullptr) pendingReader_->Flush();
}

void CSurfaceInfo::NewVersion() { version_ = g_nextVersion.fetch_add(1); }

void CSurfaceInfo::BeforeRead() const {
  if (recorder_ != nullptr) recorder_->Flush();
}

// The reader's listed blits need the old content, so they are drawn before the caller gets to
// store anything.
void CSurfaceInfo::BeforeWrite() {
  if (pendingReader_ != nullptr) pendingReader_->Flush();
  if (recorder_ != nullptr) recorder_->WrittenOutside();
  NewVersion();
}

// Const callers reach this too, so a read can be what finally fills the image with black. It
// leaves the recorders alone.
CPixelStore& CSurfaceInfo::DrawingPixels() const {
  if (clearPending_) {
    clearPending_ = false;
    FillPixels(pixels_, KitRect{0, 0, pixels_.Width(), pixels_.Height()}, 0);
  }
  return pixels_;
}

CPixelStore& CSurfaceInfo::Pixels() {
  BeforeWrite();
  return DrawingPixels();
}

const CPixelStore& CSurfaceInfo::Pixels() const {
  BeforeRead();
  return DrawingPixels();
}

// The version changes here although no pixel is stored yet, because from now on every reader sees
// black.
void CSurfaceInfo::ClearLater() {
  if (!HasImage()) return;
  BeforeWrite();
  clearPending_ = true;
}

uint32_t CSurfaceInfo::GetPixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) return 0;
  // In this const method the call picks the const overload, which flushes the recorder but keeps
  // the version.
  return Pixels().Row(y)[x];
}

void CSurfaceInfo::SetPixel(int32_t x, int32_t y, uint32_t rgb) {
  if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) return;
  // The top byte is dropped to keep the 0x00RRGGBB form: 0xFF123456 is stored as 0x00123456.
  Pixels().Row(y)[x] = rgb & 0x00FFFFFFu;
  PixelsChanged();
}

void CSurfaceInfo::SetTransparentColor(uint32_t rgb) { transparent_ = rgb & 0x00FFFFFFu; }

void CSurfaceInfo::Adopt(CPixelStore pixels) {
  // Must run while the old pixels are still in place, since listed blits may read them. The views
  // go next because they lie over that memory, and a clear meant for the old image must not
  // blacken the new one.
  BeforeWrite();
  views_.reset();
  clearPending_ = false;
  pixels_ = std::move(pixels);
  NewVersion();
  if (recorder_ != nullptr) recorder_->PixelsReplaced();
}

WindowPixels CSurfaceInfo::BorrowWindowPixels(IPlatformBackend& backend, PlatformWindowId window,
                                              KitSize size) {
  // Whatever is still to be drawn with these pixels, or into them, is drawn while they exist.
  if (pendingReader_ != nullptr) pendingReader_->Flush();
  if (recorder_ != nullptr) recorder_->Flush();
  // The backend may change pixels_ in place, so its address and layout are noted for comparison
  // after the call.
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
    NewVersion();
    if (recorder_ != nullptr) recorder_->PixelsReplaced();
  }
  return lent;
}

CPixelViews* CSurfaceInfo::DrawingViews() {
  if (!HasImage()) return nullptr;
  // Called for its effect: views reach the memory directly, so a pending clear has to be filled in
  // first.
  DrawingPixels();
  if (views_ == nullptr) views_ = MakePixelViews(pixels_);
  return views_.get();
}

CPixelViews* CSurfaceInfo::Views() {
  if (!HasImage()) return nullptr;
  BeforeWrite();
  return DrawingViews();
}

CPixelViews* CSurfaceInfo::ReadViews() {
  if (!HasImage()) return nullptr;
  BeforeRead();
  return DrawingViews();
}

void CSurfaceInfo::PixelsChanged() {
  // The views object itself stays, as the memory is the same; only what was derived from the old
  // content is dropped.
  if (views_ != nullptr) ForgetEncodedViews(*views_);
  NewVersion();
}

void CSurfaceInfo::MarkPendingReader(CFrameRecorder* reader) {
  // Only one reader is remembered, so a different recorder makes the earlier one draw its list
  // before losing its place.
  if (pendingReader_ != nullptr && pendingReader_ != reader) pendingReader_->Flush();
  pendingReader_ = reader;
}

void CSurfaceInfo::ReleasePendingReader(CFrameRecorder* reader) {
  // A recorder that has been replaced in the meantime must not erase its successor's mark.
  if (pendingReader_ == reader) pendingReader_ = nullptr;
}
