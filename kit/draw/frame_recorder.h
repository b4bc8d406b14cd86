// Game kit: CFrameRecorder, the memory of what the display's back plane drew.
//
// The fills and unscaled blits onto the back plane are not drawn at once but listed (DrawEntry).
// At the end of the frame (the present) the list is compared with the one whose picture the
// plane holds: only the rectangles of the entries that differ (AddChangedAreas) are drawn, by the
// whole list cut to them, and only they need to be shown; a frame that changed nothing draws
// nothing. Whatever else needs the back plane's pixels first has the entries listed so far
// carried out whole, so that it sees what drawing at once would have left; so does whatever is
// about to write pixels that a listed blit reads (CSurfaceInfo sees to both).
//
// The recorder belongs to one target plane, on that plane's thread, and goes before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kit/draw/damage_region.h"
#include "kit/draw/draw_entry.h"

class CSurfaceInfo;

class CFrameRecorder {
 public:
  // A frame of more entries than this has them carried out as they come, and is shown whole.
  static constexpr size_t kMaxEntries = 64;

  // Records the drawing onto `target` from now on.
  explicit CFrameRecorder(CSurfaceInfo& target);
  // Entries not carried out yet are dropped: nobody sees the target's pixels any more.
  ~CFrameRecorder();
  CFrameRecorder(const CFrameRecorder&) = delete;
  CFrameRecorder& operator=(const CFrameRecorder&) = delete;

  // Lists a fill or blit onto the target, inside it. Its source, if any, is told, so that it
  // calls Flush before its pixels change or go.
  void Add(const DrawEntry& entry);

  // Carries out the entries listed and not drawn yet, whole; the frame is then shown whole.
  void Flush();

  // The target's pixels are about to be written by something other than the list: what is
  // listed is carried out first, and what the pixels hold is no longer known.
  void WrittenOutside();
  // The target's pixels have been replaced (new memory, or none).
  void PixelsReplaced();
  // Everything is drawn and shown anew at the next end of a frame (the window lost its pixels).
  void RedrawAll();

  // Ends the frame: draws into the target what changed since the picture it holds and puts those
  // rectangles into `changed` (emptied first; the whole target after any of the above).
  void EndFrame(CDamageRegion& changed);

 private:
  void DrawListed(const KitRect& clip);
  void KeepListedAsDrawn();
  void ReleaseSources();
  KitRect Whole() const;

  CSurfaceInfo& target_;
  std::vector<DrawEntry> listed_;  // this frame's entries, not drawn yet
  // The entries drawn last: the target's pixels are what they draw over whatever was before
  // (any pixel that none of them draws is left as it was).
  std::vector<DrawEntry> drawn_;
  std::vector<int64_t> matchTable_;  // AddChangedAreas's working memory, kept for the next frame
  bool wholeChanged_ = false;  // pixels changed since the last end of a frame where nobody knows
};
