// Page-peel scene: the scene maker. Scene 0 is the page-peel scene; there is no other.
#include "scene/mekuri_scene_maker.h"

#include "scene/mekuri_scene.h"

CRefPtr<CSceneNode> CMekuriSceneMaker::MakeScene(int sceneNumber) {
  if (sceneNumber != 0) return CRefPtr<CSceneNode>();
  auto* scene = new CMekuriScene();
  scene->Frame = Frame;
  return CRefPtr<CSceneNode>(scene, true);
}
