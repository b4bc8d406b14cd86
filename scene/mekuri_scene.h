// Page-peel scene: CMekuriScene, the system's only scene.
//
// Start loads the settings, images and key frames; Advance runs the drag (which runs the eye
// blink) once per frame, and draws nothing, so its target is not used; Paint draws the seven
// layers onto the back plane. Resume does nothing: the system never calls another scene.
#pragma once

#include <cstdint>

#include "kit/base/loop_counter.h"
#include "kit/base/mersenne_random.h"
#include "kit/draw/plane.h"
#include "kit/time/elapsed_timer.h"
#include "scene/mekuri_scene_base.h"
#include "scene/mekuri_scene_state.h"

// A drag compares entries 1 to 3 from its first step on, so it needs four loaded key frames.
constexpr int32_t kFewestKeyFramesToDrag = 4;

class CMekuriScene : public CMekuriSceneBase {
 public:
  CMekuriScene() = default;
  // Frees the cursor box when the scene ends during a drag.
  ~CMekuriScene() override;

  void Paint(CRefPtr<CFastPlane>* target) override;
  void Advance(CRefPtr<CFastPlane>* target) override;
  void Start() override;
  void Resume(int sceneNumber) override;

  void UpdateDrag(MekuriDragState& state);
  void ClipCursorToNeighbours();
  void UpdateEyes(MekuriEyeState& state);

  MekuriSceneState SceneState{};
  CElapsedTimer EyeTimer;
  CElapsedTimer HintTimer;
  CLoopCounter EyeCounter;
  CMersenneRandom BlinkRandom;
  MekuriKeyFrame* CurrentKeyFrame = nullptr;  // points into SceneState.KeyFrames
  CPlane FacePlane;                           // the eye strip, `FaceName`
  MekuriEyeState EyeState = MekuriEyeState::Open;

 private:
  void UpdateIdle(MekuriDragState& state);
  void UpdateDragging(MekuriDragState& state);
  void StepBack();
  void StepForward();
};
