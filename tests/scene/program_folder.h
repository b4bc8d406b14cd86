// Test support: a program folder made from the project's Resource/, for tests that run the whole
// program on its shipped data (and may then break it).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/scratch_directory.h"

// A copy of the project's Resource/ in a scratch folder of its own.
class CProgramFolder {
 public:
  CProgramFolder() {
    const char* source = std::getenv("MEKURI_SOURCE_DIR");
    const std::filesystem::path from = std::filesystem::path(source ? source : ".") / "Resource";
    std::filesystem::create_directories(Root() / "Resource");
    for (const auto& entry : std::filesystem::directory_iterator(from))
      std::filesystem::copy_file(entry.path(), Root() / "Resource" / entry.path().filename());
  }
  std::filesystem::path Root() const { return scratch.Path(); }
  std::filesystem::path File(const std::string& name) const { return Root() / "Resource" / name; }

  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void Write(const std::string& name, const std::string& bytes) const {
    scratch.WriteFile("Resource/" + name, bytes);
  }
  void Remove(const std::string& name) const { std::filesystem::remove(File(name)); }
  // Appends entries to a settings file: the last entry for a key wins.
  void Append(const std::string& name, const std::string& key, const std::string& value) const {
    Write(name, Read(name) + "#" + key + " " + value + "\r\n");
  }

  CScratchDirectory scratch;
};
