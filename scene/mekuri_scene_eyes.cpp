// Page-peel scene: the eye blink. Open eyes for a random whole number of seconds, a blink of two
// frames of 100 ms each, and wide eyes while the sheet is fully peeled and for 3 s after.
#include "kit/app/system_calls.h"
#include "scene/mekuri_scene.h"

namespace {

constexpr uint32_t kBlinkFrameMs = 100;
constexpr uint32_t kPeeledHoldMs = 3000;
constexpr int32_t kPeeledEyes = 3;  // outside the counter's range 0..2; only ever set directly

}  // namespace

void CMekuriScene::UpdateEyes(MekuriEyeState& state) {
  const bool fullyPeeled = SceneState.ShownFrame >= SceneState.LastFrame;
  switch (state) {
    case MekuriEyeState::Open:
      if (EyeTimer.GetElapsedMs() >= SceneState.EyeWait) {
        EyeTimer.RestartTimer();
        EyeCounter.StepCount();
        if (EyeCounter.GetCount() == 0) {
          state = MekuriEyeState::NewWait;
        } else {
          SceneState.EyeWait = kBlinkFrameMs;
        }
      }
      if (fullyPeeled) {
        state = MekuriEyeState::Peeled;
        EyeTimer.RestartTimer();
      }
      break;
    case MekuriEyeState::Peeled:
      EyeCounter.SetCount(kPeeledEyes);
      if (fullyPeeled) {
        EyeTimer.RestartTimer();
      } else if (EyeTimer.GetElapsedMs() >= kPeeledHoldMs) {
        state = MekuriEyeState::NewWait;
      }
      break;
    case MekuriEyeState::NewWait: {
      state = MekuriEyeState::Open;
      EyeCounter.SetCount(0);
      // The wait counts from the last restart of EyeTimer: the end of the blink or the last
      // update that saw the sheet fully peeled.
      BlinkRandom.SeedRandom(GetTickCount());
      const uint32_t r = BlinkRandom.NextRandom();
      SceneState.EyeWait = (r % 10) * 1000;
      break;
    }
  }
}
