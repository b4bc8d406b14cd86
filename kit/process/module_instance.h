// Game kit: the module instance handle, through which the kit reaches the executable's own
// resources (its icon "MAIN").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct KitModuleResource {
  const char* Name;
  const uint8_t* Bytes;
  size_t Size;
};

struct KitModule {
  const KitModuleResource* Resources;
  size_t ResourceCount;
};

using HINSTANCE = const KitModule*;

// The resource named `name` of `instance`, or nullptr (also for a null instance).
const KitModuleResource* FindModuleResource(HINSTANCE instance, const std::string& name);
