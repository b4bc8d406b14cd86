// Page-peel scene: drawing. Seven layers back to front: base picture, Lc image, eye frame, sheet
// frame, second hand, grab hint, hand cursor. Layout keys are looked up on the frames that need
// them; every position and rectangle wraps as 32-bit two's complement.
#include "kit/base/wrap_int32.h"
#include "kit/draw/blit_params.h"
#include "kit/draw/fast_plane.h"
#include "scene/mekuri_scene.h"
#include "shell/config_settings.h"

namespace {

constexpr uint32_t kHintMs = 500;
constexpr int32_t kCursorCell = 32;
constexpr int32_t kCursorDrawn = 31;  // a cell's last row and column are never drawn
constexpr int32_t kHandRaise = 16;

int32_t Setting(const char* key) { return GetConfigInt(key, 0); }

void Draw(CFastPlane& target, int kind, CPlane& source, KitPoint position,
          const KitRect* sourceRect) {
  BlitParams params;
  params.Position = position;
  if (sourceRect != nullptr) params.SourceRect = *sourceRect;
  target.BlitFrom(kind, source->SurfaceOf(), params, nullptr);
}

// Row `row` (from 0) of a strip of `width` x `height` frames.
KitRect StripRow(int32_t row, int32_t width, int32_t height) {
  const int32_t top = WrapMul(row, height);
  return KitRect{0, top, WrapAdd(0, width), WrapAdd(top, height)};
}

// A 31 x 31 image from cell (column, row) of the cursor sheet.
KitRect CursorCell(int32_t column, int32_t row) {
  const int32_t left = WrapMul(kCursorCell, column);
  const int32_t top = WrapMul(kCursorCell, row);
  return KitRect{left, top, WrapAdd(left, kCursorDrawn), WrapAdd(top, kCursorDrawn)};
}

}  // namespace

void CMekuriScene::Paint(CRefPtr<CFastPlane>* target) {
  CFastPlane& back = **target;

  Draw(back, kBlitCopy, BasePlane, KitPoint{0, 0}, nullptr);

  Draw(back, kBlitColorKey, LcPlane, KitPoint{Setting("LcDestX"), Setting("LcDestY")}, nullptr);

  const int32_t eyes = EyeCounter.GetCount();
  if (eyes != 0) {
    const KitRect frame =
        StripRow(WrapSub(eyes, 1), Setting("UsEyeWidth"), Setting("UsEyeHeight"));
    Draw(back, kBlitColorKey, FacePlane, KitPoint{Setting("UsEyeDestX"), Setting("UsEyeDestY")},
         &frame);
  }

  const KitRect sheet = StripRow(WrapSub(SceneState.ShownFrame, 1), Setting("UsMekuriWidth"),
                                 Setting("UsMekuriHeight"));
  Draw(back, kBlitColorKey, SheetPlane,
       KitPoint{Setting("UsMekuriDestX"), Setting("UsMekuriDestY")}, &sheet);

  if (SceneState.HandState == MekuriHandState::Grabbing && Setting("Grip") != 0) {
    const MekuriKeyFrame& entry = SceneState.KeyFrames[SceneState.DragIndex];
    const int32_t x =
        WrapSub(WrapAdd(WrapSub(entry.LeftX, entry.RightX), MouseX), kHandRaise);
    const KitRect cell = CursorCell(3, 1);
    Draw(back, kBlitColorKey, CursorPlane, KitPoint{x, MouseY}, &cell);
  }

  if (SceneState.HintShown) {
    if (HintTimer.GetElapsedMs() < kHintMs) {
      const KitRect cell = CursorCell(2, 0);
      Draw(back, kBlitColorKey, CursorPlane,
           KitPoint{CurrentKeyFrame->RightX, CurrentKeyFrame->RightY}, &cell);
    } else {
      SceneState.HintShown = false;  // the frame on which the hint expires no longer shows it
    }
  }

  const MekuriHandState hand = SceneState.HandState;
  const KitRect cell = CursorCell(static_cast<int32_t>(hand), 1);
  const int32_t y = hand == MekuriHandState::OverCorner || hand == MekuriHandState::Grabbing
                        ? WrapSub(MouseY, kHandRaise)
                        : MouseY;
  Draw(back, kBlitColorKey, CursorPlane, KitPoint{MouseX, y}, &cell);
}
