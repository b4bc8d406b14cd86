// Game kit: the main-loop base.
#include "kit/app/app_loop_base.h"

#include "kit/app/app_manager.h"
#include "kit/app/windowed_app.h"

// Looks up the thread's application once and forwards later calls to that pointer; until this has
// run on the application's own thread, PumpAndContinue gives false and MarkMainApplication does
// nothing.
void CAppLoopBase::RecordCurrentApplication() {
  currentApplication_ = CAppManager::GetCurrentApp();
}

void CAppLoopBase::StartMainLoop() {
  RecordCurrentApplication();
  MainLoop();
}

CWindowedApp* CAppLoopBase::GetCurrentApplication() { return currentApplication_; }

bool CAppLoopBase::PumpAndContinue() {
  return currentApplication_ != nullptr && currentApplication_->PumpAndContinue();
}

void CAppLoopBase::MarkMainApplication(bool main) {
  if (currentApplication_ != nullptr) currentApplication_->MarkMainApplication(main);
}
