// Game kit: CDataFile, the file reader behind the settings store and the image loader.
//
// A relative name is resolved against the start directory, the current directory recorded once
// when the program starts; later changes of the current directory have no effect. Files are only
// ever opened for reading.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDataFile {
 public:
  // Reads the whole file named `fileName` (resolved by ResolvePath) into `bytes`.
  // 0 on success; nonzero when it cannot be opened, sized or read (then `bytes` is empty).
  static int ReadWholeFile(const std::string& fileName, std::vector<uint8_t>& bytes);

  // The path at which `fileName` is looked for: leading "../", "./" and single separators are
  // consumed against the start directory, and every backslash becomes '/' except the second byte
  // of a Shift-JIS double-byte character.
  static std::string ResolvePath(const std::string& fileName);
};

// Records the process's current directory as the start directory (done by CAppStartup).
void RecordStartDirectory();
// Sets the start directory directly. For tests.
void SetStartDirectoryForTesting(const std::string& directory);
// The start directory, always ending in '/'.
std::string GetStartDirectory();
