// Game kit: the memory of what the display's back plane drew (see frame_recorder.h).
#include "kit/draw/frame_recorder.h"

#include "kit/draw/draw_list_diff.h"
#include "kit/draw/plane_rects.h"
#include "kit/draw/surface_info.h"

CFrameRecorder::CFrameRecorder(CSurfaceInfo& target) : target_(target) {
  target_.AttachRecorder(this);
}

CFrameRecorder::~CFrameRecorder() {
  ReleaseSources();
  target_.AttachRecorder(nullptr);
}

KitRect CFrameRecorder::Whole() const {
  return KitRect{0, 0, target_.GetWidth(), target_.GetHeight()};
}

void CFrameRecorder::Add(const DrawEntry& entry) {
  if (entry.IsOpaque() && RectContains(entry.to, Whole())) {
    // Nothing listed before it shows.
    ReleaseSources();
    listed_.clear();
  } else if (listed_.size() >= kMaxEntries) {
    Flush();
  }
  listed_.push_back(entry);
  if (entry.source != nullptr) entry.source->MarkPendingReader(this);
}

void CFrameRecorder::Flush() {
  if (listed_.empty()) return;
  DrawListed(Whole());
  ReleaseSources();
  KeepListedAsDrawn();
  wholeChanged_ = true;
  target_.PixelsChanged();
}

void CFrameRecorder::WrittenOutside() {
  Flush();
  drawn_.clear();
  wholeChanged_ = true;
}

void CFrameRecorder::PixelsReplaced() {
  ReleaseSources();
  listed_.clear();
  drawn_.clear();
  wholeChanged_ = true;
}

void CFrameRecorder::RedrawAll() {
  drawn_.clear();
  wholeChanged_ = true;
}

void CFrameRecorder::EndFrame(CDamageRegion& changed) {
  changed.Clear();
  const KitRect whole = Whole();
  if (wholeChanged_) {
    changed.Add(whole);
  } else if (!listed_.empty()) {
    AddChangedAreas(drawn_, listed_, changed, matchTable_);
  }
  wholeChanged_ = false;
  if (listed_.empty()) return;  // nothing was drawn since: the pixels are as they were
  for (const KitRect& rect : changed.Rects()) DrawListed(rect);
  ReleaseSources();
  KeepListedAsDrawn();
  if (!changed.IsEmpty()) target_.PixelsChanged();
}

void CFrameRecorder::DrawListed(const KitRect& clip) {
  // What an opaque entry over the whole clip covers needs no drawing.
  size_t first = 0;
  for (size_t i = listed_.size(); i-- > 0;) {
    if (listed_[i].IsOpaque() && RectContains(listed_[i].to, clip)) {
      first = i;
      break;
    }
  }
  CPixelStore& pixels = target_.DrawingPixels();
  CPixelViews* views = nullptr;
  for (size_t i = first; i < listed_.size(); ++i) {
    const DrawEntry& entry = listed_[i];
    if (entry.kind == DrawKind::ColorKey && views == nullptr) views = target_.DrawingViews();
    DrawEntryOnto(entry, pixels, views, clip);
  }
}

void CFrameRecorder::KeepListedAsDrawn() {
  // A swap, not a move: the next frame lists into the old list's memory, with no allocation.
  drawn_.swap(listed_);
  listed_.clear();
}

void CFrameRecorder::ReleaseSources() {
  for (const DrawEntry& entry : listed_) {
    if (entry.source != nullptr) entry.source->ReleasePendingReader(this);
  }
}
