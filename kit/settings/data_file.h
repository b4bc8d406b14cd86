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

// A file opened for reading in pieces, for large files that are read where they are needed
// rather than copied into memory whole (images: a copy costs more in fresh memory than in
// reading). Opens what ReadWholeFile reads, only for reading, and says what fails as it does;
// closed when it goes.
class CDataFileReader {
 public:
  CDataFileReader() = default;
  ~CDataFileReader();
  CDataFileReader(const CDataFileReader&) = delete;
  CDataFileReader& operator=(const CDataFileReader&) = delete;

  // Opens `fileName` (resolved by CDataFile::ResolvePath); a file larger than `maxBytes` is
  // refused. 0 on success; nonzero as ReadWholeFile gives it, with its line on the error sink.
  int Open(const std::string& fileName, uint64_t maxBytes = UINT64_MAX);

  // The file's size when it was opened (0 when none is open).
  uint64_t Size() const { return size_; }

  // Reads the `length` bytes at `offset` into `into`. False when no file is open or it does not
  // hold them all, or reading fails: when the file has become shorter or cannot be read, the
  // first such failure puts one line on the kit's error sink, as ReadWholeFile's would.
  bool ReadAt(uint64_t offset, uint8_t* into, size_t length);

  // Whether a read has failed and said so.
  bool HasFailed() const { return failed_; }

 private:
  void Close();

  int fd_ = -1;
  uint64_t size_ = 0;
  std::string fileName_;
  bool failed_ = false;
};

// Records the process's current directory as the start directory (done by CAppStartup). Until it
// is recorded or set, the directory current at the first resolution is used.
void RecordStartDirectory();
// Sets the start directory directly. For tests.
void SetStartDirectoryForTesting(const std::string& directory);
// The start directory, as the system names it, always ending in '/'.
std::string GetStartDirectory();
