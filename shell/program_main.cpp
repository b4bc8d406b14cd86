// Application shell: the kit's process entry. It makes sure the standard streams are open, builds
// the module instance with the executable's resources and calls the system's WinMain; the
// process ends with WinMain's result, or the kit's exit status when that is 0.
#include <string>

#include "kit/process/app_startup.h"
#include "kit/process/module_instance.h"
#include "kit/process/standard_streams.h"
#include "kit/process/win_main.h"
#include "shell/main_icon_resource.h"

int main(int argc, char** argv) {
  EnsureStandardStreamsOpen();
  const KitModuleResource resources[] = {{"MAIN", kMainIconBytes, kMainIconSize}};
  const KitModule module = {resources, sizeof resources / sizeof resources[0]};
  // The command line without the program's name, its arguments separated by single spaces.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  const int result = WinMain(&module, nullptr, &commandLine[0], SW_SHOWDEFAULT);
  // WinMain gives 0 also when the window could not be made; the kit knows better.
  return result != 0 ? result : GetKitExitStatus();
}
