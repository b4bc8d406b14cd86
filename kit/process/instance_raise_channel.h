// Game kit: CInstanceRaiseChannel, the per-user unix socket over which a second start of the
// program asks the running instance to bring its window to the front.
//
// A request is a connection from a process of the same user (checked with SO_PEERCRED); it
// carries no data. The running instance's message pump takes the requests without blocking.
#pragma once

#include <string>

class CInstanceRaiseChannel {
 public:
  CInstanceRaiseChannel() = default;
  ~CInstanceRaiseChannel();  // stops listening and removes the socket
  CInstanceRaiseChannel(const CInstanceRaiseChannel&) = delete;
  CInstanceRaiseChannel& operator=(const CInstanceRaiseChannel&) = delete;

  // Listens at `socketPath`, replacing a socket left there (the caller holds the instance lock,
  // so nobody else can be listening). False when the socket cannot be made.
  bool Listen(const std::string& socketPath);
  void Close();

  // Accepts every waiting connection; true when one of them came from this user.
  bool TakeRequests();

  // Connects to the instance listening at `socketPath`, without waiting. True when it answered.
  static bool SendRequest(const std::string& socketPath);

 private:
  int fd_ = -1;
  std::string path_;
};

// The channel of the process's running instance, polled by the main application's pump. The
// single-instance lock sets it while it holds the lock.
void SetProcessRaiseChannel(CInstanceRaiseChannel* channel);
// Unsets it, when it is `channel`.
void ForgetProcessRaiseChannel(CInstanceRaiseChannel* channel);
// True when a raise request has come in since the last call.
bool TakeProcessRaiseRequest();
