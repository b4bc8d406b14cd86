// Application shell: the process entry.
#include "kit/process/win_main.h"

#include <cstdint>
#include <memory>
#include <string>

#include "kit/base/error_sink.h"
#include "kit/platform/pixel_store.h"
#include "kit/process/app_startup.h"
#include "kit/process/single_instance_mutex.h"
#include "kit/process/start_thread.h"
#include "kit/settings/data_file.h"
#include "shell/config_settings.h"
#include "shell/mekuri_app.h"

namespace {

const char kConfigFile[] = "Resource/config.ini";

// Whether the settings just read give a client size that a window can show and a back plane can
// hold; when not, one line says so.
bool ConfiguredSizeCanBeShown() {
  const int32_t sizeX = GetConfigInt("size_x", 0);
  const int32_t sizeY = GetConfigInt("size_y", 0);
  if (IsPlaneSizeAllowed(sizeX, sizeY)) return true;
  const std::string size = std::to_string(sizeX) + " x " + std::to_string(sizeY);
  const bool sidesPositive = sizeX > 0 && sizeY > 0;
  WriteKitError(CDataFile::Describe(kConfigFile) + " gives the window size " + size +
                " (size_x x size_y), which cannot be shown: " +
                (sidesPositive ? "the back plane holds at most " + std::to_string(kMaxPlaneSide) +
                                     " pixels a side and " + std::to_string(kMaxPlanePixels) +
                                     " pixels in all"
                               : std::string("each side must be at least 1 pixel")));
  return false;
}

}  // namespace

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, char* lpCmdLine, int nCmdShow) {
  auto startup = std::make_unique<CAppStartup>(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
  // The settings come before the single-instance lock: a start that could never show its window
  // (no config.ini where it was started, or a size that cannot be shown) says why and ends with
  // 1, without the lock, so that it neither runs on unseen nor turns later starts away.
  if (!SelectConfigFile(kConfigFile) || !ConfiguredSizeCanBeShown()) {
    startup.reset();
    return 1;
  }
  CSingleInstanceMutex instanceLock;
  if (instanceLock.CheckSingleInstance("")) {
    StartThread(new CMekuriApp());
  }
  // Waits for the application thread and deletes the application; the lock goes after it.
  startup.reset();
  return 0;
}
