// Game kit: CSceneNode, the interface by which the scene stack drives a scene.
//
// The stack calls Start once right after making the scene, Advance once per update pass (the
// first in the same pass as Start), Paint once per draw pass, and Resume only when a scene this
// one called returns to it. The target is a pointer to a non-owning reference to the back plane.
#pragma once

#include "kit/base/ref_ptr.h"

class CFastPlane;

class CSceneNode {
 public:
  virtual ~CSceneNode() = default;
  virtual void Paint(CRefPtr<CFastPlane>* /*target*/) {}
  virtual void Advance(CRefPtr<CFastPlane>* /*target*/) {}
  virtual void Start() {}
  virtual void Resume(int /*sceneNumber*/) {}
};
