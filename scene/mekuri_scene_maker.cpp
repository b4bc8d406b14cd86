// Page-peel scene: the scene maker. (Placeholder until the scene lands.)
#include "scene/mekuri_scene_maker.h"

CRefPtr<CSceneNode> CMekuriSceneMaker::MakeScene(int) { return CRefPtr<CSceneNode>(); }
