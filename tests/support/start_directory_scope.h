// Test support: sets the kit's start directory for the scope of a test and restores the one that
// was in force before.
#pragma once

#include <string>

#include "kit/settings/data_file.h"

class CStartDirectoryScope {
 public:
  explicit CStartDirectoryScope(const std::string& directory) : saved_(GetStartDirectory()) {
    SetStartDirectoryForTesting(directory);
  }
  ~CStartDirectoryScope() { SetStartDirectoryForTesting(saved_); }
  CStartDirectoryScope(const CStartDirectoryScope&) = delete;
  CStartDirectoryScope& operator=(const CStartDirectoryScope&) = delete;

 private:
  std::string saved_;
};
