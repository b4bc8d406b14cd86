// Page-peel scene: the fields shared under the scene, the frame pointer and four planes.
#pragma once

#include <cstdint>

#include "kit/draw/plane.h"
#include "kit/scene/scene_node.h"
#include "scene/mekuri_scene_state.h"

class CMekuriFrame;

class CMekuriSceneBase : public CSceneNode {
 public:
  CMekuriSceneBase() = default;

  CMekuriFrame* Frame = nullptr;  // not owned: the frame owns the scene through its scene stack
  CPlane BasePlane;               // "Resource/Demo_Base.bmp"
  CPlane SheetPlane;              // the sheet strip, `UsName`
  CPlane CursorPlane;             // "Resource/Cur_Get.bmp"
  CPlane LcPlane;                 // the Lc image, `LcName`
  MekuriDragState DragState = MekuriDragState::BackToRest;
  int32_t MouseX = 0;             // pointer in client pixels, taken by every Advance
  int32_t MouseY = 0;
};
