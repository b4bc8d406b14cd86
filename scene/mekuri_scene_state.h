// Page-peel scene: the states of the scene's state machines, and the play state, reset as a
// whole when the scene starts.
#pragma once

#include <cstdint>

#include "scene/mekuri_key_frame.h"

// The drag state machine.
enum class MekuriDragState : int32_t {
  BackToRest = 0,  // the next step puts the sheet back on its first frame and goes idle
  Idle = 2,        // the pointer may grab the corner
  Dragging = 4,    // the sheet follows the pointer between neighbouring corner points
};

// The eye-blink state machine.
enum class MekuriEyeState : int32_t {
  Open = 0,     // eyes open, or blinking
  Peeled = 2,   // wide eyes: the sheet is fully peeled, or was less than 3 s ago
  NewWait = 4,  // draws the wait before the next blink
};

// The look of the drawn hand; its number is the column of its cell in the cursor sheet.
enum class MekuriHandState : int32_t {
  Open = 0,
  OverCorner = 1,  // over the grab point
  Grabbing = 2,
};

constexpr int kMekuriKeyFrameSlots = 10;

struct MekuriSceneState {
  MekuriHandState HandState;  // the look of the drawn hand
  bool HintShown;             // the grab hint is on screen
  uint32_t EyeWait;           // ms the eyes stay in the current phase
  int32_t ShownFrame;         // row of the sheet strip drawn, from 1
  int32_t DragIndex;          // drag position among the key frames, from 1
  int32_t LastFrame;          // last row of the sheet strip: MekuriCount - 1
  MekuriKeyFrame KeyFrames[kMekuriKeyFrameSlots];
};

// The record the scene starts from.
constexpr MekuriSceneState kInitialMekuriSceneState = {MekuriHandState::Open, false, 5000, 1, 1,
                                                       1, {}};
