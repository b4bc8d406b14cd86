// Application shell: the process entry.
#include "kit/process/win_main.h"

#include <memory>

#include "kit/process/app_startup.h"
#include "kit/process/single_instance_mutex.h"
#include "kit/process/start_thread.h"
#include "shell/config_settings.h"
#include "shell/mekuri_app.h"

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, char* lpCmdLine, int nCmdShow) {
  auto startup = std::make_unique<CAppStartup>(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
  CSingleInstanceMutex instanceLock;
  if (instanceLock.CheckSingleInstance("")) {
    SelectConfigFile("Resource/config.ini");
    StartThread(new CMekuriApp());
  }
  // Waits for the application thread and deletes the application; the lock goes after it.
  startup.reset();
  return 0;
}
