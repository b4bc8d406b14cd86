// Page-peel scene: CMekuriScene, the system's only scene.
#pragma once

#include <cstdint>

#include "kit/elapsed_timer.h"
#include "kit/loop_counter.h"
#include "kit/mersenne_random.h"
#include "kit/plane.h"
#include "scene/mekuri_scene_base.h"
#include "scene/mekuri_scene_state.h"

class CMekuriScene : public CMekuriSceneBase {
 public:
  CMekuriScene() = default;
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
};
