// Page-peel scene: the eye blink. Open eyes for a random whole number of seconds, a blink of two
// frames of 100 ms each, and wide eyes while the sheet is fully peeled and for 3 s after.
#include "kit/app/system_calls.h"
#include "scene/mekuri_scene.h"

namespace {

constexpr uint32_t kBlinkFrameMs = 100;
constexpr uint32_t kPeeledHoldMs = 3000;
constexpr int32_t kPeeledEyes = 3;  // outside the counter's range 0..2; only ever set directly

}  // namespace

void CMekuriScene::UpdateEyes(int32_t& state) {
  const bool fullyPeeled = SceneState.ShownFrame >= SceneState.LastFrame;
  switch (state) {
    case kEyesOpen:
      if (EyeTimer.GetElapsedMs() >= SceneState.EyeWait) {
        EyeTimer.RestartTimer();
        EyeCounter.StepCount();
        if (EyeCounter.GetCount() == 0) {
          state = kEyesNewWait;
        } else {
          SceneState.EyeWait = kBlinkFrameMs;
        }
      }
      if (fullyPeeled) {
        state = kEyesPeeled;
        EyeTimer.RestartTimer();
      }
      break;
    case kEyesPeeled:
      EyeCounter.SetCount(kPeeledEyes);
      if (fullyPeeled) {
        EyeTimer.RestartTimer();
      } else if (EyeTimer.GetElapsedMs() >= kPeeledHoldMs) {
        state = kEyesNewWait;
      }
      break;
    case kEyesNewWait: {
      state = kEyesOpen;
      EyeCounter.SetCount(0);
      // The wait counts from the last restart of EyeTimer: the end of the blink or the last
      // update that saw the sheet fully peeled.
      BlinkRandom.SeedRandom(GetTickCount());
      const uint32_t r = BlinkRandom.NextRandom();
      SceneState.EyeWait = (r % 10) * 1000;
      break;
    }
    default:
      break;
  }
}
