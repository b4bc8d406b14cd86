// Game kit: the single-instance lock.
#include "kit/process/single_instance_mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "kit/process/private_runtime_directory.h"

namespace {

// FNV-1a, 64 bits: names of any length and content map to a short file name.
uint64_t HashName(const std::string& name) {
  uint64_t hash = 0xCBF29CE484222325u;
  for (char c : name) {
    // Plain char may be signed; without the cast a byte of 0x80 or more would be sign-extended and
    // flip the upper bits of the hash as well.
    hash ^= static_cast<uint8_t>(c);
    hash *= 0x100000001B3u;
  }
  return hash;
}

}  // namespace

std::string GetExecutablePath() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  // readlink writes no terminating null, so the string is built from the returned length.
  if (length <= 0) return std::string();
  return std::string(buffer, static_cast<size_t>(length));
}

std::string InstanceLockBaseName(const std::string& name) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(HashName(name)));
  return std::string("gamekit-") + hex;
}

CSingleInstanceMutex::~CSingleInstanceMutex() {
  // The pump must lose its pointer before the channel is torn down. The socket then goes while the
  // lock is still held: released earlier, the lock could pass to a new instance, whose socket at
  // the same path Close might remove.
  ForgetProcessRaiseChannel(&channel_);
  channel_.Close();
  if (lockFd_ >= 0) close(lockFd_);  // releases the flock
}

bool CSingleInstanceMutex::CheckSingleInstance(const std::string& name) {
  if (HoldsLock()) return true;
  const std::string lockName = name.empty() ? GetExecutablePath() : name;
  std::string directory;
  if (!GetPrivateRuntimeDirectory(directory)) return true;
  const std::string base = directory + "/" + InstanceLockBaseName(lockName);

  // O_CLOEXEC keeps the descriptor out of programs this process executes; an inherited copy would
  // hold the flock after this instance has ended.
  const int fd = open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return true;
  int locked;
  do {
    locked = flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    // Taken before close, which may change errno.
    const bool otherInstance = errno == EWOULDBLOCK;
    close(fd);
    if (otherInstance) CInstanceRaiseChannel::SendRequest(base + ".sock");
    return !otherInstance;
  }
  // The lock stays held even when Listen fails; only raise requests are then lost.
  lockFd_ = fd;
  if (channel_.Listen(base + ".sock")) SetProcessRaiseChannel(&channel_);
  return true;
}
