// Application shell: the settings lookups over the kit's process-wide settings store.
// Used by both subsystems. A missing key, or no store yet, gives the caller's default.
#pragma once

#include <cstdint>
#include <string>

// Makes the store when there is none; unless `fileName` is empty, reads that file into it (a
// successful read replaces every key; a failed read changes nothing, and the kit's file reader
// writes one line on why). True when the file was read; false for an empty name or a failure.
bool SelectConfigFile(const std::string& fileName);

// The key's integer value, or `defaultValue` when it is missing or no number.
int32_t GetConfigInt(const std::string& key, int32_t defaultValue);

// The key's value, or `defaultValue` when it is missing or empty.
std::string GetConfigString(const std::string& key, const std::string& defaultValue);

// For tests only: drops the process-wide store, so the next lookup sees no store at all and the
// next SelectConfigFile makes a new one. The program itself never calls it.
void ResetConfigStoreForTesting();
