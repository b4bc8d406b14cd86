// Game kit: resources of the module instance.
#include "kit/process/module_instance.h"

const KitModuleResource* FindModuleResource(HINSTANCE instance, const std::string& name) {
  if (instance == nullptr) return nullptr;
  for (size_t i = 0; i < instance->ResourceCount; ++i) {
    if (name == instance->Resources[i].Name) return &instance->Resources[i];
  }
  return nullptr;
}
