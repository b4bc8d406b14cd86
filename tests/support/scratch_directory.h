// Test support: a fresh directory under the system's temporary folder, removed with everything in
// it when the object goes; and a way to put files of exact bytes into it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

class CScratchDirectory {
 public:
  CScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mekuri-test-XXXXXX").string();
    if (mkdtemp(&pattern[0]) != nullptr) path_ = pattern;
  }
  ~CScratchDirectory() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  CScratchDirectory(const CScratchDirectory&) = delete;
  CScratchDirectory& operator=(const CScratchDirectory&) = delete;

  // The directory, without a trailing '/'; empty when it could not be made.
  const std::string& Path() const { return path_; }

  // Writes `bytes` to `relativeName` below the directory, making the folders on the way.
  // Returns the file's full path.
  std::string WriteFile(const std::string& relativeName, const std::string& bytes) const {
    const std::filesystem::path file = std::filesystem::path(path_) / relativeName;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
  }

 private:
  std::string path_;
};
