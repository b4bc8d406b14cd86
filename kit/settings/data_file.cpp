// Game kit: CDataFile, name resolution against the start directory and whole-file reads.
#include "kit/settings/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <mutex>
#include <new>
#include <stdexcept>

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

std::string WithTrailingSeparator(std::string directory) {
  if (directory.empty() || !IsSeparator(directory.back())) directory += '/';
  return directory;
}

std::string CurrentDirectory() {
  std::string buffer(PATH_MAX, '\0');
  if (getcwd(&buffer[0], buffer.size()) == nullptr) return "./";  // names stay relative
  buffer.resize(buffer.find('\0'));
  return buffer;
}

// Removes the last directory of `directory` (which ends in a separator); at the root it removes
// nothing. Separators are found as the final conversion finds them, past Shift-JIS pairs.
void RemoveLastDirectory(std::string& directory) {
  size_t previous = std::string::npos;
  size_t last = std::string::npos;
  for (size_t i = 0; i < directory.size(); ++i) {
    if (IsShiftJisLead(directory[i])) {
      ++i;
    } else if (IsSeparator(directory[i])) {
      previous = last;
      last = i;
    }
  }
  if (last + 1 == directory.size() && previous != std::string::npos) {
    directory.resize(previous + 1);
  }
}

bool StartsWith(const std::string& text, size_t at, const char* prefix) {
  return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Every backslash becomes '/', except the second byte of a Shift-JIS double-byte character.
void UseForwardSlashes(std::string& path) {
  for (size_t i = 0; i < path.size(); ++i) {
    if (IsShiftJisLead(path[i])) {
      ++i;
    } else if (path[i] == '\\') {
      path[i] = '/';
    }
  }
}

// Closes `fd` and reports whether that worked.
bool CloseFile(int fd) { return close(fd) == 0; }

}  // namespace

std::string CDataFile::ResolvePath(const std::string& fileName) {
  std::string path;
  const bool standsAlone =
      StartsWith(fileName, 0, "\\\\") || fileName.find(':') != std::string::npos;
  if (standsAlone) {
    path = fileName;
  } else {
    std::string directory = GetStartDirectory();
    size_t at = 0;
    for (;;) {
      if (StartsWith(fileName, at, "../") || StartsWith(fileName, at, "..\\")) {
        RemoveLastDirectory(directory);
        at += 3;
      } else if (StartsWith(fileName, at, "./") || StartsWith(fileName, at, ".\\")) {
        at += 2;
      } else if (at < fileName.size() && IsSeparator(fileName[at])) {
        at += 1;
      } else {
        break;
      }
    }
    path = directory + fileName.substr(at);
  }
  UseForwardSlashes(path);
  return path;
}

int CDataFile::ReadWholeFile(const std::string& fileName, std::vector<uint8_t>& bytes) {
  bytes.clear();
  const std::string path = ResolvePath(fileName);
  // Read-only, and never blocking on something that is not a plain file.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return 1;

  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
    CloseFile(fd);
    return 2;
  }
  std::vector<uint8_t> content;
  try {
    content.resize(static_cast<size_t>(info.st_size));
  } catch (const std::bad_alloc&) {
    CloseFile(fd);
    return 3;
  } catch (const std::length_error&) {
    CloseFile(fd);
    return 3;
  }
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t got = read(fd, content.data() + done, content.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {  // an error, or the file ended before its size
      CloseFile(fd);
      return 4;
    }
    done += static_cast<size_t>(got);
  }
  if (!CloseFile(fd)) return 5;
  bytes.swap(content);
  return 0;
}

CDataFileReader::~CDataFileReader() {
  if (fd_ >= 0) CloseFile(fd_);
}

int CDataFileReader::Open(const std::string& fileName) {
  if (fd_ >= 0) CloseFile(fd_);
  fd_ = -1;
  size_ = 0;
  const std::string path = CDataFile::ResolvePath(fileName);
  // Read-only, and never blocking on something that is not a plain file.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return 1;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
    CloseFile(fd);
    return 2;
  }
  fd_ = fd;
  size_ = static_cast<uint64_t>(info.st_size);
  return 0;
}

bool CDataFileReader::ReadAt(uint64_t offset, uint8_t* into, size_t length) const {
  if (fd_ < 0 || offset > size_ || length > size_ - offset) return false;
  size_t done = 0;
  while (done < length) {
    const ssize_t got = pread(fd_, into + done, length - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;  // an error, or the file has become shorter
    done += static_cast<size_t>(got);
  }
  return true;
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
