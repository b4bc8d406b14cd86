// Game kit: CSceneMaker, the factory through which the scene stack makes scenes by number.
#pragma once

#include "kit/base/ref_ptr.h"
#include "kit/scene/scene_node.h"

class CSceneMaker {
 public:
  virtual ~CSceneMaker() = default;
  // A new scene for `sceneNumber`, or an empty reference when there is none.
  virtual CRefPtr<CSceneNode> MakeScene(int sceneNumber) = 0;
};
