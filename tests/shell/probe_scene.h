// Test support: a scene and a scene maker that write each of their steps into the scripted
// platform's log, so that a test sees them in one order with the platform's calls.
#pragma once

#include <functional>
#include <string>

#include "kit/base/ref_ptr.h"
#include "kit/draw/fast_plane.h"
#include "kit/scene/scene_maker.h"
#include "kit/scene/scene_node.h"
#include "support/scripted_platform.h"

class CProbeScene : public CSceneNode {
 public:
  explicit CProbeScene(CScriptedPlatform& log) : log_(log) {}
  ~CProbeScene() override {
    if (onDestroy) onDestroy();
    log_.Note("SceneDestroyed");
  }

  void Start() override { log_.Note("Start"); }
  // Marks the target, so that Paint can tell whether it was cleared in between.
  void Advance(CRefPtr<CFastPlane>* target) override {
    log_.Note("Advance");
    if (target != nullptr && (*target)->HasImage()) {
      (*target)->SurfaceOf()->SetPixel(0, 0, 0xFFFFFF);
    }
  }
  void Paint(CRefPtr<CFastPlane>* target) override {
    lastPaintTarget = target != nullptr ? target->Get() : nullptr;
    lastPaintTargetOwned = target != nullptr && target->IsOwner();
    const bool cleared = target == nullptr || !(*target)->HasImage() ||
                         (*target)->SurfaceOf()->GetPixel(0, 0) == 0;
    log_.Note(cleared ? "Paint" : "Paint on an uncleared plane");
  }

  std::function<void()> onDestroy;
  CFastPlane* lastPaintTarget = nullptr;
  bool lastPaintTargetOwned = false;

 private:
  CScriptedPlatform& log_;
};

class CProbeSceneMaker : public CSceneMaker {
 public:
  explicit CProbeSceneMaker(CScriptedPlatform& log) : log_(log) {}
  ~CProbeSceneMaker() override { log_.Note("MakerDestroyed"); }

  CRefPtr<CSceneNode> MakeScene(int sceneNumber) override {
    log_.Note("MakeScene " + std::to_string(sceneNumber));
    auto* scene = new CProbeScene(log_);
    scene->onDestroy = onSceneDestroy;
    lastScene = scene;
    return CRefPtr<CSceneNode>(scene, true);
  }

  std::function<void()> onSceneDestroy;
  CProbeScene* lastScene = nullptr;

 private:
  CScriptedPlatform& log_;
};
