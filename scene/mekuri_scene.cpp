// Page-peel scene: start-up of the scene, its key-frame table, and its end.
#include "scene/mekuri_scene.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "kit/app/system_calls.h"
#include "shell/config_settings.h"

namespace {

// The key of key frame `number` for one of the "Mekuri%d..." formats.
std::string KeyFrameKey(const char* format, int32_t number) {
  char key[64];
  std::snprintf(key, sizeof key, format, static_cast<int>(number));
  return key;
}

}  // namespace

CMekuriScene::~CMekuriScene() {
  // Ending during a drag (Esc, the close box) must not leave the pointer confined.
  if (DragState == MekuriDragState::Dragging) ClipCursor(nullptr);
}

void CMekuriScene::Start() {
  SelectConfigFile("Resource/Mekuri.ini");
  BasePlane->LoadImageFile("Resource/Demo_Base.bmp");
  LcPlane->LoadImageFile(GetConfigString("LcName", ""));
  SheetPlane->LoadImageFile(GetConfigString("UsName", ""));
  FacePlane->LoadImageFile(GetConfigString("FaceName", ""));
  CursorPlane->LoadImageFile("Resource/Cur_Get.bmp");

  EyeTimer.RestartTimer();
  EyeCounter.SetStart(0);
  EyeCounter.SetEnd(2);
  EyeCounter.SetStep(1);
  EyeCounter.SetCount(0);
  BlinkRandom.SeedRandom(GetTickCount());

  SceneState = kInitialMekuriSceneState;
  HintTimer.RestartTimer();

  // The table has ten entries: a larger count reads only the first ten key frames, and a count
  // of 0 or less reads none.
  const int32_t count = GetConfigInt("MekuriCount", 0);
  const int32_t loaded = std::clamp<int32_t>(count, 0, kMekuriKeyFrameSlots);
  for (int32_t number = 1; number <= loaded; ++number) {
    MekuriKeyFrame& entry = SceneState.KeyFrames[number - 1];
    entry.SrcX = GetConfigInt(KeyFrameKey("Mekuri%dSrcX", number), 0);
    entry.SrcY = GetConfigInt(KeyFrameKey("Mekuri%dSrcY", number), 0);
    entry.LeftX = GetConfigInt(KeyFrameKey("Mekuri%dLeftX", number), 0);
    entry.LeftY = GetConfigInt(KeyFrameKey("Mekuri%dLeftY", number), 0);
    entry.RightX = GetConfigInt(KeyFrameKey("Mekuri%dRightX", number), 0);
    entry.RightY = GetConfigInt(KeyFrameKey("Mekuri%dRightY", number), 0);
  }
  // One strip row fewer than loaded key frames, so a drag never shows a row or makes current an
  // entry that was not loaded.
  SceneState.LastFrame = loaded - 1;

  EyeState = MekuriEyeState::Open;
  DragState = MekuriDragState::BackToRest;
}

void CMekuriScene::Resume(int) {}
