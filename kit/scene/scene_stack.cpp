// Game kit: CSceneStack, scene changes and the update and draw passes.
#include "kit/scene/scene_stack.h"

#include <utility>

void CSceneStack::SetSceneMaker(const CRefPtr<CSceneMaker>& maker) { maker_ = maker; }

void CSceneStack::RequestJump(int sceneNumber) {
  jumpPending_ = true;
  jumpTarget_ = sceneNumber;
}

void CSceneStack::RunUpdatePass(CRefPtr<CFastPlane>* target) {
  if (jumpPending_) {
    // Cleared first, so a scene may request the next jump from its Start or Advance.
    jumpPending_ = false;
    CRefPtr<CSceneNode> scene = maker_->MakeScene(jumpTarget_);
    if (entries_.empty()) {
      entries_.push_back(std::move(scene));
    } else {
      entries_.back() = std::move(scene);
    }
    if (CSceneNode* made = TopScene()) made->Start();
  }
  if (CSceneNode* scene = TopScene()) scene->Advance(target);
}

void CSceneStack::RunDrawPass(CRefPtr<CFastPlane>* target) {
  if (CSceneNode* scene = TopScene()) scene->Paint(target);
}

CSceneNode* CSceneStack::TopScene() const {
  return entries_.empty() ? nullptr : entries_.back().Get();
}
