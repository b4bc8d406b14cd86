// Application shell: the application object.
#include "shell/mekuri_app.h"

#include <string>

#include "kit/app/system_calls.h"
#include "shell/config_settings.h"

// Turns the AppName setting into the window's caption and class name, and holds the one frame
// whose main loop runs inside RunApp. The cursor hidden in ConfigureWindow comes back in
// FinishApp.
const char kDefaultCaption[] = "\x83\x45\x83\x42\x83\x93\x83\x68\x83\x45";
const char kDefaultClassName[] = "GameKitApplication.";

CMekuriApp::~CMekuriApp() { Frame.Release(); }

void CMekuriApp::RunApp() {
  // A frame already held makes a second call do nothing, so no second main loop starts.
  if (!Frame.IsEmpty()) return;
  Frame = CRefPtr<CMekuriFrame>(new CMekuriFrame(), true);
  Frame->StartMainLoop();
}

int CMekuriApp::ConfigureWindow(WindowSettings& settings) {
  settings.Centre = true;
  const std::string appName = GetConfigString("AppName", "");
  if (appName.empty()) {
    settings.Caption = kDefaultCaption;
    settings.ClassName = kDefaultClassName;
  } else {
    settings.Caption = appName;
    settings.ClassName = appName;
  }
  settings.Width = 0;
  settings.Height = 0;
  settings.Style = kMekuriWindowStyle;
  ShowCursor(false);
  return 0;
}

int CMekuriApp::FinishApp() {
  ShowCursor(true);
  Frame.Release();
  return 0;
}

int CMekuriApp::QueryClose() { return 0; }
