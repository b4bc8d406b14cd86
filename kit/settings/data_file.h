// Game kit: CDataFile, the file reader behind the settings store and the image loader.
//
// A name is resolved against the start directory, the current directory recorded once when the
// program starts; later changes of the current directory have no effect. Only plain files are
// read (there are no archives), and only ever opened for reading.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDataFile {
 public:
  // Reads the whole file named `fileName` (resolved by ResolvePath) into `bytes`; a file larger
  // than `maxBytes` is refused before any of it is read.
  // 0 on success; nonzero when it is missing or no plain file, too large, or cannot be opened,
  // sized, read or closed, or no memory can be had for it (then `bytes` is empty, and one line on
  // the kit's error sink names the file, the folder it was looked for in, and the reason).
  static int ReadWholeFile(const std::string& fileName, std::vector<uint8_t>& bytes,
                           uint64_t maxBytes = UINT64_MAX);

  // The path at which `fileName` is looked for. A name that begins with two backslashes or holds
  // a colon is taken as it stands; any other is joined to the start directory after its leading
  // "../" (the start directory's last component goes, none above the root), "./" and single
  // separators are consumed (either slash). In the name, not in the start directory, every
  // backslash becomes '/': a name that is valid UTF-8 is read as UTF-8; any other as Shift-JIS,
  // whose double-byte characters keep a trail byte that looks like a backslash.
  static std::string ResolvePath(const std::string& fileName);

  // `fileName` for a message: the name as it is looked for, in quotes, and the folder it is
  // looked for in, such as "Resource/config.ini" in /home/u/game/.
  static std::string Describe(const std::string& fileName);

 private:
  // Where ResolvePath looks: `directory` (empty for a name that stands alone) + `name`.
  struct Location {
    std::string directory;
    std::string name;
  };
  static Location Locate(const std::string& fileName);
  static int ReadInto(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes,
                      std::string& failure);
};

// Records the process's current directory as the start directory (done by CAppStartup). Until it
// is recorded or set, the directory current at the first resolution is used.
void RecordStartDirectory();
// Sets the start directory directly. For tests.
void SetStartDirectoryForTesting(const std::string& directory);
// The start directory, as the system names it, always ending in '/'.
std::string GetStartDirectory();
