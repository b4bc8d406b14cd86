// Page-peel scene: the drag state machine and the cursor box between neighbouring corner points.
#include <algorithm>

#include "kit/app/system_calls.h"
#include "kit/app/windowed_app.h"
#include "kit/base/wrap_int32.h"
#include "scene/mekuri_scene.h"
#include "scene/squared_distance.h"
#include "shell/mekuri_frame.h"

namespace {

// Half the side of the grab square around the rest corner, edges included.
constexpr int32_t kGrabReach = 10;

// The middle entry of the three that drag index `dragIndex` compares: indexes 1 and 2 both
// compare entries 1, 2 and 3, so entry 0, the rest position, is never compared while dragging.
int32_t BaseEntry(int32_t dragIndex) { return dragIndex == 1 ? 2 : dragIndex; }

SquaredDistance DistanceToCorner(const MekuriKeyFrame& entry, int32_t x, int32_t y) {
  return SquaredDistanceBetween(x, y, entry.RightX, entry.RightY);
}

}  // namespace

void CMekuriScene::Advance(CRefPtr<CFastPlane>*) {
  Frame->Mouse.RefreshMouse();
  Frame->Mouse.GetPointerPosition(MouseX, MouseY);
  UpdateDrag(DragState);
}

void CMekuriScene::UpdateDrag(MekuriDragState& state) {
  switch (state) {
    case MekuriDragState::BackToRest:
      CurrentKeyFrame = &SceneState.KeyFrames[0];
      state = MekuriDragState::Idle;
      SceneState.ShownFrame = 1;
      SceneState.DragIndex = 1;
      break;
    case MekuriDragState::Idle:
      UpdateIdle(state);
      break;
    case MekuriDragState::Dragging:
      UpdateDragging(state);
      break;
  }
}

void CMekuriScene::UpdateIdle(MekuriDragState& state) {
  UpdateEyes(EyeState);
  const MekuriKeyFrame& corner = *CurrentKeyFrame;
  const bool hit = WrapSub(corner.RightX, kGrabReach) <= MouseX &&
                   MouseX <= WrapAdd(corner.RightX, kGrabReach) &&
                   WrapSub(corner.RightY, kGrabReach) <= MouseY &&
                   MouseY <= WrapAdd(corner.RightY, kGrabReach);
  if (hit) {
    SceneState.HandState = MekuriHandState::OverCorner;
    // With fewer than four key frames the corner still reacts to the pointer, but a drag would
    // compare entries that were never loaded, so none starts.
    const bool enoughKeyFrames = SceneState.LastFrame >= kFewestKeyFramesToDrag - 1;
    if (enoughKeyFrames && Frame->Mouse.LeftButtonWentDown()) {
      state = MekuriDragState::Dragging;
      CurrentKeyFrame = &SceneState.KeyFrames[1];
      ClipCursorToNeighbours();
    }
  } else {
    SceneState.HandState = MekuriHandState::Open;
    if (!SceneState.HintShown && Frame->Mouse.LeftButtonWentDown()) {
      HintTimer.RestartTimer();
      SceneState.HintShown = true;
    }
  }
}

void CMekuriScene::UpdateDragging(MekuriDragState& state) {
  SceneState.HandState = MekuriHandState::Grabbing;
  UpdateEyes(EyeState);

  const int32_t base = BaseEntry(SceneState.DragIndex);
  const SquaredDistance toA = DistanceToCorner(SceneState.KeyFrames[base - 1], MouseX, MouseY);
  const SquaredDistance toB = DistanceToCorner(SceneState.KeyFrames[base], MouseX, MouseY);
  const SquaredDistance toC = DistanceToCorner(SceneState.KeyFrames[base + 1], MouseX, MouseY);

  if (toA < toB && toA < toC) {
    StepBack();
  } else if (toB < toA && toB < toC) {
    SceneState.ShownFrame = SceneState.DragIndex + 1;  // hold
  } else {
    StepForward();  // C nearest, or a tie
  }
  CurrentKeyFrame = &SceneState.KeyFrames[SceneState.ShownFrame];

  if (Frame->Mouse.LeftButtonWentUp()) {
    ClipCursor(nullptr);
    state = MekuriDragState::BackToRest;
  }
}

void CMekuriScene::StepBack() {
  if (SceneState.DragIndex > 1) {
    SceneState.DragIndex -= 1;
    ClipCursorToNeighbours();
    SceneState.ShownFrame = SceneState.DragIndex;
  } else {
    SceneState.DragIndex = 1;
    SceneState.ShownFrame = 1;
  }
}

void CMekuriScene::StepForward() {
  SceneState.ShownFrame += 1;
  SceneState.DragIndex += 1;
  if (SceneState.DragIndex >= SceneState.LastFrame - 1) {
    SceneState.DragIndex = SceneState.LastFrame - 1;
    SceneState.ShownFrame = SceneState.LastFrame;
  }
  ClipCursorToNeighbours();
}

void CMekuriScene::ClipCursorToNeighbours() {
  const int32_t base = BaseEntry(SceneState.DragIndex);
  const MekuriKeyFrame& p = SceneState.KeyFrames[base - 1];
  const MekuriKeyFrame& q = SceneState.KeyFrames[base + 1];
  KitPoint topLeft{std::min(p.RightX, q.RightX), std::min(p.RightY, q.RightY)};
  KitPoint bottomRight{std::max(p.RightX, q.RightX), std::max(p.RightY, q.RightY)};

  HWND window = Frame->GetCurrentApplication()->GetWindowHandle();
  ClientToScreen(window, &topLeft);
  window = Frame->GetCurrentApplication()->GetWindowHandle();
  ClientToScreen(window, &bottomRight);

  const KitRect box{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  ClipCursor(&box);
}
