// Game kit: the per-user runtime directory.
#include "kit/process/private_runtime_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

bool IsPrivateDirectory(const std::string& path) {
  struct stat info;
  // Looks at the entry itself, where stat would follow a symlink: a link to a private directory
  // therefore fails S_ISDIR below.
  if (lstat(path.c_str(), &info) != 0) return false;
  // 077 picks the group and other bits: mode 0700 leaves 0 and passes, 0750 leaves 050 and fails.
  return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

bool GetPrivateRuntimeDirectory(std::string& directory) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (IsAbsolute(runtime) && IsPrivateDirectory(runtime)) {
    directory = runtime;
    return true;
  }
  const char* temp = std::getenv("TMPDIR");
  std::string fallback = IsAbsolute(temp) ? temp : "/tmp";
  while (fallback.size() > 1 && fallback.back() == '/') fallback.pop_back();
  fallback += "/gamekit-" + std::to_string(getuid());
  // An existing entry is not yet accepted: it may be a file, a link or another user's, so the
  // check below decides.
  if (mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) return false;
  if (!IsPrivateDirectory(fallback)) return false;
  directory = fallback;
  return true;
}
