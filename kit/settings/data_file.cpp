// Game kit: CDataFile, name resolution against the start directory and whole-file reads.
#include "kit/settings/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <exception>
#include <mutex>

#include "kit/base/error_sink.h"
#include "kit/base/utf8_text.h"

namespace {

std::mutex& StartDirectoryLock() {
  static std::mutex lock;
  return lock;
}

// Empty until recorded.
std::string& StartDirectory() {
  static std::string directory;
  return directory;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The first byte of a Shift-JIS double-byte character; the byte after it is never a separator.
bool IsShiftJisLead(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The directory as the system names it, with a '/' after it (a backslash is part of a name).
std::string WithTrailingSeparator(std::string directory) {
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

std::string CurrentDirectory() {
  std::string buffer(PATH_MAX, '\0');
  if (getcwd(&buffer[0], buffer.size()) == nullptr) return "./";  // names stay relative
  buffer.resize(buffer.find('\0'));
  return buffer;
}

// Removes the last directory of `directory` (which ends in '/'); at the root it removes nothing.
void RemoveLastDirectory(std::string& directory) {
  if (directory.size() < 2) return;
  const size_t previous = directory.find_last_of('/', directory.size() - 2);
  if (previous != std::string::npos) directory.resize(previous + 1);
}

bool StartsWith(const std::string& text, size_t at, const char* prefix) {
  return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Every backslash of a name becomes '/'. A name that is valid UTF-8 is read as UTF-8, where a
// backslash is always itself; any other is read as Shift-JIS, whose double-byte characters may
// end in the byte of a backslash, which then stays.
void UseForwardSlashes(std::string& name) {
  const bool shiftJis = !IsValidUtf8(name);
  for (size_t i = 0; i < name.size(); ++i) {
    if (shiftJis && IsShiftJisLead(name[i])) {
      ++i;
    } else if (name[i] == '\\') {
      name[i] = '/';
    }
  }
}

// Closes `fd` and reports whether that worked.
bool CloseFile(int fd) { return close(fd) == 0; }

// Reads the `length` bytes at `offset` of `fd` into `into`, going on after an interruption: true
// when all of them were read, else false with `failure` saying why (an error, or the file ended
// before them).
bool ReadFully(int fd, uint8_t* into, size_t length, uint64_t offset, std::string& failure) {
  size_t done = 0;
  while (done < length) {
    const ssize_t got = pread(fd, into + done, length - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      failure = got < 0 ? std::strerror(errno) : "it ended before all its bytes were read";
      return false;
    }
    done += static_cast<size_t>(got);
  }
  return true;
}

// Opens `path` for reading only if it is a plain file of at most `maxBytes`: 0 with `fd` and
// `size` set, else the nonzero code of ReadWholeFile with `failure` saying why.
int OpenPlainFile(const std::string& path, uint64_t maxBytes, int& fd, uint64_t& size,
                  std::string& failure) {
  // Read-only, and never blocking on something that is not a plain file.
  fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    failure = std::strerror(errno);
    return 1;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    failure = std::strerror(errno);
    CloseFile(fd);
    return 2;
  }
  if (!S_ISREG(info.st_mode) || info.st_size < 0) {
    failure = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a plain file";
    CloseFile(fd);
    return 2;
  }
  size = static_cast<uint64_t>(info.st_size);
  if (size > maxBytes) {
    failure = "it holds " + std::to_string(size) + " bytes, more than the " +
              std::to_string(maxBytes) + " that any file of its kind can need";
    CloseFile(fd);
    return 6;
  }
  return 0;
}

}  // namespace

CDataFile::Location CDataFile::Locate(const std::string& fileName) {
  Location location;
  const bool standsAlone =
      StartsWith(fileName, 0, "\\\\") || fileName.find(':') != std::string::npos;
  if (standsAlone) {
    location.name = fileName;
    UseForwardSlashes(location.name);
    return location;
  }
  // Only the name is rewritten; the start directory stays as the system names it.
  location.directory = GetStartDirectory();
  size_t at = 0;
  for (;;) {
    if (StartsWith(fileName, at, "../") || StartsWith(fileName, at, "..\\")) {
      RemoveLastDirectory(location.directory);
      at += 3;
    } else if (StartsWith(fileName, at, "./") || StartsWith(fileName, at, ".\\")) {
      at += 2;
    } else if (at < fileName.size() && IsSeparator(fileName[at])) {
      at += 1;
    } else {
      break;
    }
  }
  location.name = fileName.substr(at);
  UseForwardSlashes(location.name);
  return location;
}

std::string CDataFile::ResolvePath(const std::string& fileName) {
  const Location location = Locate(fileName);
  return location.directory + location.name;
}

std::string CDataFile::Describe(const std::string& fileName) {
  const Location location = Locate(fileName);
  std::string text = "\"" + location.name + "\"";
  if (!location.directory.empty()) text += " in " + location.directory;
  return text;
}

int CDataFile::ReadWholeFile(const std::string& fileName, std::vector<uint8_t>& bytes,
                             uint64_t maxBytes) {
  bytes.clear();
  std::string failure;
  const int result = ReadInto(ResolvePath(fileName), maxBytes, bytes, failure);
  if (result != 0) WriteKitError("cannot read " + Describe(fileName) + ": " + failure);
  return result;
}

int CDataFile::ReadInto(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes,
                        std::string& failure) {
  int fd;
  uint64_t size;
  const int opened = OpenPlainFile(path, maxBytes, fd, size, failure);
  if (opened != 0) return opened;
  std::vector<uint8_t> content;
  try {
    content.resize(static_cast<size_t>(size));
  } catch (const std::exception&) {  // std::bad_alloc, or std::length_error beyond max_size()
    failure = "no memory for its " + std::to_string(size) + " bytes";
    CloseFile(fd);
    return 3;
  }
  if (!ReadFully(fd, content.data(), content.size(), 0, failure)) {
    CloseFile(fd);
    return 4;
  }
  if (!CloseFile(fd)) {
    failure = std::strerror(errno);
    return 5;
  }
  bytes.swap(content);
  return 0;
}

CDataFileReader::~CDataFileReader() { Close(); }

void CDataFileReader::Close() {
  if (fd_ >= 0) CloseFile(fd_);
  fd_ = -1;
  size_ = 0;
  failed_ = false;
}

int CDataFileReader::Open(const std::string& fileName, uint64_t maxBytes) {
  Close();
  std::string failure;
  const int result = OpenPlainFile(CDataFile::ResolvePath(fileName), maxBytes, fd_, size_, failure);
  if (result != 0) {
    fd_ = -1;
    size_ = 0;
    WriteKitError("cannot read " + CDataFile::Describe(fileName) + ": " + failure);
    return result;
  }
  fileName_ = fileName;
  return 0;
}

bool CDataFileReader::ReadAt(uint64_t offset, uint8_t* into, size_t length) {
  if (fd_ < 0 || offset > size_ || length > size_ - offset) return false;
  std::string failure;
  if (ReadFully(fd_, into, length, offset, failure)) return true;
  // The file has become shorter since it was opened, or cannot be read.
  if (!failed_) WriteKitError("cannot read " + CDataFile::Describe(fileName_) + ": " + failure);
  failed_ = true;
  return false;
}

void RecordStartDirectory() {
  const std::string directory = WithTrailingSeparator(CurrentDirectory());
  std::lock_guard<std::mutex> hold(StartDirectoryLock());
  StartDirectory() = directory;
}

void SetStartDirectoryForTesting(const std::string& directory) {
  std::lock_guard<std::mutex> hold(StartDirectoryLock());
  StartDirectory() = WithTrailingSeparator(directory);
}

std::string GetStartDirectory() {
  std::lock_guard<std::mutex> hold(StartDirectoryLock());
  // A process that never recorded one uses the directory current at the first use.
  if (StartDirectory().empty()) StartDirectory() = WithTrailingSeparator(CurrentDirectory());
  return StartDirectory();
}
