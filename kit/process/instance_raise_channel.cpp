// Game kit: the raise channel over a unix socket.
#include "kit/process/instance_raise_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>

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

void CloseIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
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
  fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return false;
  unlink(socketPath.c_str());
  if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    CloseIfOpen(fd_);
    return false;
  }
  path_ = socketPath;  // bound: Close removes it from here on
  int wake[2];
  if (listen(fd_, 8) != 0 || pipe2(wake, O_CLOEXEC) != 0) {
    Close();
    return false;
  }
  wakeRead_ = wake[0];
  wakeWrite_ = wake[1];
  requested_.store(false);
  try {
    watcher_ = std::thread(&CInstanceRaiseChannel::Watch, this);
  } catch (const std::system_error&) {
    Close();
    return false;
  }
  return true;
}

void CInstanceRaiseChannel::Close() {
  if (watcher_.joinable()) {
    const char stop = 0;
    ssize_t written;
    do {
      written = write(wakeWrite_, &stop, 1);
    } while (written < 0 && errno == EINTR);
    watcher_.join();
  }
  CloseIfOpen(wakeRead_);
  CloseIfOpen(wakeWrite_);
  CloseIfOpen(fd_);
  if (!path_.empty()) unlink(path_.c_str());
  path_.clear();
}

bool CInstanceRaiseChannel::TakeRequests() { return requested_.exchange(false); }

void CInstanceRaiseChannel::Watch() {
  for (;;) {
    pollfd waits[2] = {{fd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    if (poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;  // cannot wait any more: no requests from here on
    }
    if (waits[1].revents != 0) return;
    if (waits[0].revents != 0 && !TakeConnections()) {
      // A connection that cannot be taken (no descriptor or memory to spare) stays waiting, and
      // the socket would wake the watcher at once, again and again: it waits on the wake pipe
      // alone for a while before it tries again.
      pollfd stop{wakeRead_, POLLIN, 0};
      if (poll(&stop, 1, kRetryAfterFailureMs) > 0) return;
    }
  }
}

bool CInstanceRaiseChannel::TakeConnections() {
  for (;;) {
    const int peer = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return errno == EAGAIN || errno == EWOULDBLOCK;  // nothing more waiting, or a failure
    }
    if (PeerIsThisUser(peer)) requested_.store(true);
    close(peer);  // tells the requester that the request is noted
  }
}

bool CInstanceRaiseChannel::SendRequest(const std::string& socketPath, int answerWaitMs) {
  sockaddr_un address;
  if (!MakeAddress(socketPath, address)) return false;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  int result;
  do {
    result = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  } while (result != 0 && errno == EINTR);
  bool answered = false;
  if (result == 0 && PeerIsThisUser(fd)) {
    // The instance closes the connection once it has noted the request: the end of the stream.
    pollfd wait{fd, POLLIN, 0};
    int ready;
    do {
      ready = poll(&wait, 1, answerWaitMs);
    } while (ready < 0 && errno == EINTR);
    char byte;
    answered = ready == 1 && recv(fd, &byte, 1, 0) == 0;
  }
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
