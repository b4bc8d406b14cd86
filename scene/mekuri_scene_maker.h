// Page-peel scene: CMekuriSceneMaker, which makes scene 0 for the frame's scene stack.
#pragma once

#include "kit/scene/scene_maker.h"

class CMekuriFrame;

class CMekuriSceneMaker : public CSceneMaker {
 public:
  explicit CMekuriSceneMaker(CMekuriFrame* frame) : Frame(frame) {}
  CRefPtr<CSceneNode> MakeScene(int sceneNumber) override;

  CMekuriFrame* Frame;  // not owned
};
