// Game kit: the raise channel over a unix socket.
#include "kit/process/instance_raise_channel.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace {

bool MakeAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

bool PeerIsThisUser(int fd) {
  ucred credentials;
  socklen_t length = sizeof credentials;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
  return length == sizeof credentials && credentials.uid == getuid();
}

std::mutex& ProcessChannelLock() {
  static std::mutex lock;
  return lock;
}

CInstanceRaiseChannel*& ProcessChannel() {
  static CInstanceRaiseChannel* channel = nullptr;
  return channel;
}

}  // namespace

CInstanceRaiseChannel::~CInstanceRaiseChannel() { Close(); }

bool CInstanceRaiseChannel::Listen(const std::string& socketPath) {
  Close();
  sockaddr_un address;
  if (!MakeAddress(socketPath, address)) return false;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  unlink(socketPath.c_str());
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(fd, 8) != 0) {
    close(fd);
    return false;
  }
  fd_ = fd;
  path_ = socketPath;
  return true;
}

void CInstanceRaiseChannel::Close() {
  if (fd_ < 0) return;
  close(fd_);
  unlink(path_.c_str());
  fd_ = -1;
  path_.clear();
}

bool CInstanceRaiseChannel::TakeRequests() {
  bool requested = false;
  while (fd_ >= 0) {
    const int peer = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (peer < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      break;  // nothing waiting (EAGAIN) or a failure: try again at the next pump
    }
    if (PeerIsThisUser(peer)) requested = true;
    close(peer);
  }
  return requested;
}

bool CInstanceRaiseChannel::SendRequest(const std::string& socketPath) {
  sockaddr_un address;
  if (!MakeAddress(socketPath, address)) return false;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  int result;
  do {
    result = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  } while (result != 0 && errno == EINTR);
  const bool answered = result == 0 && PeerIsThisUser(fd);
  close(fd);
  return answered;
}

void SetProcessRaiseChannel(CInstanceRaiseChannel* channel) {
  std::lock_guard<std::mutex> hold(ProcessChannelLock());
  ProcessChannel() = channel;
}

void ForgetProcessRaiseChannel(CInstanceRaiseChannel* channel) {
  std::lock_guard<std::mutex> hold(ProcessChannelLock());
  if (ProcessChannel() == channel) ProcessChannel() = nullptr;
}

bool TakeProcessRaiseRequest() {
  std::lock_guard<std::mutex> hold(ProcessChannelLock());
  return ProcessChannel() != nullptr && ProcessChannel()->TakeRequests();
}
