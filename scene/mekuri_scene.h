// Page-peel scene: CMekuriScene, the system's only scene.
//
// Start loads the settings, images and key frames; Advance runs the drag (which runs the eye
// blink) once per frame; Paint draws the seven layers onto the back plane.
#pragma once

#include <cstdint>

#include "kit/base/loop_counter.h"
#include "kit/base/mersenne_random.h"
#include "kit/draw/plane.h"
#include "kit/time/elapsed_timer.h"
#include "scene/mekuri_scene_base.h"
#include "scene/mekuri_scene_state.h"

// Drag states.
constexpr int32_t kDragBackToRest = 0;
constexpr int32_t kDragIdle = 2;
constexpr int32_t kDragging = 4;

// Eye states.
constexpr int32_t kEyesOpen = 0;
constexpr int32_t kEyesPeeled = 2;
constexpr int32_t kEyesNewWait = 4;

// Hand looks.
constexpr int32_t kHandOpen = 0;
constexpr int32_t kHandOverCorner = 1;
constexpr int32_t kHandGrabbing = 2;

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

  void UpdateDrag(int32_t& state);
  void ClipCursorToNeighbours();
  void UpdateEyes(int32_t& state);

  MekuriSceneState SceneState{};
  CElapsedTimer EyeTimer;
  CElapsedTimer HintTimer;
  CLoopCounter EyeCounter;
  CMersenneRandom BlinkRandom;
  MekuriKeyFrame* CurrentKeyFrame = nullptr;  // points into SceneState.KeyFrames
  CPlane FacePlane;                           // the eye strip, `FaceName`
  int32_t EyeState = 0;                       // 0 open or blinking, 2 fully peeled, 4 new wait

 private:
  void UpdateIdle(int32_t& state);
  void UpdateDragging(int32_t& state);
  void StepBack();
  void StepForward();
};
