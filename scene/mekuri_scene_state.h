// Page-peel scene: the play state, reset as a whole when the scene starts.
#pragma once

#include <cstdint>

#include "scene/mekuri_key_frame.h"

constexpr int kMekuriKeyFrameSlots = 10;

struct MekuriSceneState {
  int32_t HandState;     // 0 open hand, 1 over the grab point, 2 grabbing
  bool HintShown;        // the grab hint is on screen
  uint32_t EyeWait;      // ms the eyes stay in the current phase
  int32_t ShownFrame;    // row of the sheet strip drawn, from 1
  int32_t DragIndex;     // drag position among the key frames, from 1
  int32_t LastFrame;     // last row of the sheet strip: MekuriCount - 1
  MekuriKeyFrame KeyFrames[kMekuriKeyFrameSlots];
};

// The record the scene starts from.
constexpr MekuriSceneState kInitialMekuriSceneState = {0, false, 5000, 1, 1, 1, {}};
