// Application shell: the settings lookups. (Placeholder until the settings store lands.)
#include "shell/config_settings.h"

void SelectConfigFile(const std::string&) {}
int32_t GetConfigInt(const std::string&, int32_t defaultValue) { return defaultValue; }
std::string GetConfigString(const std::string&, const std::string& defaultValue) { return defaultValue; }
