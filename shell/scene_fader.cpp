// Application shell: the scene drawer.
#include "shell/scene_fader.h"

// Keeps non-owning references to the display and the scene stack, and hands the stack the
// display's back plane.
void CSceneFader::AttachDraw(CFastDraw* draw) { display_ = CRefPtr<CFastDraw>(draw, false); }

void CSceneFader::DrawFrame() {
  CRefPtr<CFastPlane> target(display_->GetBackPlane(), false);
  SceneStack->RunDrawPass(&target);
}

CSceneFader::~CSceneFader() {
  display_.Release();
  SceneStack.Release();
}
