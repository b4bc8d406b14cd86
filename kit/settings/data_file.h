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
  // Reads the whole file named `fileName` (resolved by ResolvePath) into `bytes`.
  // 0 on success; nonzero when it is missing or no plain file, or cannot be opened, sized, read or
  // closed, or no memory can be had for it (then `bytes` is empty).
  static int ReadWholeFile(const std::string& fileName, std::vector<uint8_t>& bytes);

  // The path at which `fileName` is looked for. A name that begins with two backslashes or holds
  // a colon is taken as it stands; any other is joined to the start directory after its leading
  // "../" (one directory up, none above the root), "./" and single separators are consumed (either
  // slash). Then every backslash becomes '/', except the second byte of a Shift-JIS double-byte
  // character.
  static std::string ResolvePath(const std::string& fileName);
};

// A file opened for reading in pieces, for large files that are read where they are needed
// rather than copied into memory whole (images: a copy costs more in fresh memory than in
// reading). Opens what ReadWholeFile reads, only for reading; closed when it goes.
class CDataFileReader {
 public:
  CDataFileReader() = default;
  ~CDataFileReader();
  CDataFileReader(const CDataFileReader&) = delete;
  CDataFileReader& operator=(const CDataFileReader&) = delete;

  // Opens `fileName` (resolved by CDataFile::ResolvePath). 0 on success; nonzero when it is
  // missing or no plain file, or cannot be opened or sized.
  int Open(const std::string& fileName);

  // The file's size when it was opened.
  uint64_t Size() const { return size_; }

  // Reads the `length` bytes at `offset` into `into`. False when the file no longer holds them all
  // or reading fails.
  bool ReadAt(uint64_t offset, uint8_t* into, size_t length) const;

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
};

// Records the process's current directory as the start directory (done by CAppStartup). Until it
// is recorded or set, the directory current at the first resolution is used.
void RecordStartDirectory();
// Sets the start directory directly. For tests.
void SetStartDirectoryForTesting(const std::string& directory);
// The start directory, always ending in a separator.
std::string GetStartDirectory();
