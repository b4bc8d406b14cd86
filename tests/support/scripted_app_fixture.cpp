// Test support: the frame fixture under the scripted platform.
#include "support/scripted_app_fixture.h"

namespace {

// An application that only owns a window: RunApp is never called.
class CFixtureApp final : public CWindowedApp {
 public:
  void RunApp() override {}
  int ConfigureWindow(WindowSettings& settings) override {
    settings.Caption = "Fixture";
    settings.ClassName = "Fixture";
    settings.Width = 0;
    settings.Height = 0;
    settings.Style = 0xCA0000;
    return 0;
  }
};

}  // namespace

CScriptedAppFixture::CScriptedAppFixture(int32_t width, int32_t height) : app_(new CFixtureApp) {
  app_->SetUpWindowOnThisThread();
  frame_.reset(new CMekuriFrame());
  frame_->RecordCurrentApplication();
  frame_->Display->ApplyDisplaySettings(false, width, height, 0);
}

CScriptedAppFixture::~CScriptedAppFixture() {
  frame_.reset();
  app_->TearDownWindowOnThisThread();
  app_.reset();
}
