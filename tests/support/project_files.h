// Test support: the project's own files, for tests that read what ships with it (Resource/, the
// fuzz seeds): where the project is, and the bytes of a file.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The project root: MEKURI_SOURCE_DIR, or the working directory when it is unset or empty.
inline std::string ProjectRoot() {
  const char* root = std::getenv("MEKURI_SOURCE_DIR");
  return root != nullptr && *root != '\0' ? std::string(root) : std::string(".");
}

// The bytes of a file; empty when it cannot be read.
inline std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file),
                              std::istreambuf_iterator<char>());
}

// The bytes of a file below the project root; empty when it cannot be read.
inline std::vector<uint8_t> ReadProjectFile(const std::string& relativeName) {
  return ReadFileBytes(ProjectRoot() + "/" + relativeName);
}
