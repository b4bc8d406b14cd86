// Benchmarks: the program's module instance.
#include "bench/program_module.h"

#include "shell/main_icon_resource.h"

// The table and the module are static, so every call returns the same pointer, valid while the
// program runs.
HINSTANCE ProgramModule() {
  static const KitModuleResource resources[] = {{"MAIN", kMainIconBytes, kMainIconSize}};
  static const KitModule module = {resources, sizeof resources / sizeof resources[0]};
  return &module;
}
