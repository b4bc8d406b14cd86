// Game kit: CSceneStack, which makes scenes through its maker and runs the current one.
#pragma once

#include <cstddef>
#include <vector>

#include "kit/base/ref_ptr.h"
#include "kit/scene/scene_maker.h"
#include "kit/scene/scene_node.h"

class CSceneStack {
 public:
  CSceneStack() = default;
  CSceneStack(const CSceneStack&) = delete;
  CSceneStack& operator=(const CSceneStack&) = delete;

  // Keeps its own copy of the reference, so the maker lives as long as the stack.
  void SetSceneMaker(const CRefPtr<CSceneMaker>& maker);

  // Asks that the next update pass replace the top scene with scene `sceneNumber`.
  void RequestJump(int sceneNumber);

  // Carries out a pending request (make the scene, put it in the top entry in place of the old
  // one, then its Start), then calls the top scene's Advance with `target`; nothing is called for
  // an entry without a scene. A pending request without a maker raises CNullPointerException.
  void RunUpdatePass(CRefPtr<CFastPlane>* target);

  // Calls the top scene's Paint with `target`; nothing when there is no entry or no scene.
  void RunDrawPass(CRefPtr<CFastPlane>* target);

  // Entries (for tests): the number of entries and the top entry's scene, if any.
  size_t EntryCount() const { return entries_.size(); }
  CSceneNode* TopScene() const;

 private:
  CRefPtr<CSceneMaker> maker_;
  std::vector<CRefPtr<CSceneNode>> entries_;
  bool jumpPending_ = false;
  int jumpTarget_ = 0;
};
