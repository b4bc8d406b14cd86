// Application shell: the settings lookups over the one process-wide settings store.
#include "shell/config_settings.h"

#include "kit/base/ref_ptr.h"
#include "kit/settings/key_value_store.h"

namespace {

// Empty until the first SelectConfigFile; from then on it owns the store.
CRefPtr<CKeyValueStore>& ConfigStore() {
  static CRefPtr<CKeyValueStore> store;
  return store;
}

}  // namespace

bool SelectConfigFile(const std::string& fileName) {
  CRefPtr<CKeyValueStore>& store = ConfigStore();
  if (store.IsEmpty()) store = CRefPtr<CKeyValueStore>(new CKeyValueStore, true);
  if (fileName.empty()) return false;
  return store->ReadSettingsFile(fileName) == 0;  // a failed read leaves the keys as they were
}

int32_t GetConfigInt(const std::string& key, int32_t defaultValue) {
  const CRefPtr<CKeyValueStore>& store = ConfigStore();
  if (store.IsEmpty()) return defaultValue;
  return store->LookupNumber(key, defaultValue);
}

std::string GetConfigString(const std::string& key, const std::string& defaultValue) {
  const CRefPtr<CKeyValueStore>& store = ConfigStore();
  if (store.IsEmpty()) return defaultValue;
  return store->LookupString(key, defaultValue);
}

void ResetConfigStoreForTesting() { ConfigStore().Release(); }
