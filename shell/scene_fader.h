// Application shell: CSceneFader, the scene drawer. Once per drawn frame it runs the scene stack's
// draw pass with the display object's back plane as the target.
#pragma once

#include "kit/base/ref_ptr.h"
#include "kit/draw/fast_draw.h"
#include "kit/scene/scene_stack.h"

class CSceneFader {
 public:
  CSceneFader() = default;

  // Refers to `draw` without owning it; a null `draw` leaves the reference empty.
  void AttachDraw(CFastDraw* draw);

  // Runs the scene stack's draw pass onto the back plane. An empty display reference raises
  // CNullPointerException before anything is drawn, an empty scene-stack reference once the
  // target is made.
  void DrawFrame();

  CRefPtr<CSceneStack> SceneStack;  // non-owning; the frame assigns it

  ~CSceneFader();

 private:
  CRefPtr<CFastDraw> display_;  // non-owning
};
