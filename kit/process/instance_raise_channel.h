// Game kit: CInstanceRaiseChannel, the per-user unix socket over which a second start of the
// program asks the running instance to bring its window to the front.
//
// A request is a connection from a process of the same user (checked with SO_PEERCRED); it
// carries no data, and the instance closes it once it has noted the request. A thread of the
// channel's own waits for connections, so that the message pump only reads a flag: a frame makes
// no system call for the channel.
#pragma once

#include <atomic>
#include <string>
#include <thread>

class CInstanceRaiseChannel {
 public:
  CInstanceRaiseChannel() = default;
  ~CInstanceRaiseChannel();  // stops listening and removes the socket
  CInstanceRaiseChannel(const CInstanceRaiseChannel&) = delete;
  CInstanceRaiseChannel& operator=(const CInstanceRaiseChannel&) = delete;

  // Listens at `socketPath`, replacing a socket left there (the caller holds the instance lock,
  // so nobody else can be listening), and starts the thread that takes the connections. False
  // when the socket or the thread cannot be made.
  bool Listen(const std::string& socketPath);
  // Stops the thread, then closes and removes the socket.
  void Close();

  // True when a request from this user has come in since the last call. No system call.
  bool TakeRequests();

  // How long SendRequest waits, by default, for the instance to take the request.
  static constexpr int kAnswerWaitMs = 1000;
  // Connects to the instance listening at `socketPath` and waits up to `answerWaitMs` for it to
  // take the request. True when it did: the request is noted when this returns.
  static bool SendRequest(const std::string& socketPath, int answerWaitMs = kAnswerWaitMs);

 private:
  // The thread's loop: takes connections until the wake pipe is written.
  void Watch();
  // Takes every waiting connection; false when one could not be taken.
  bool TakeConnections();

  static constexpr int kRetryAfterFailureMs = 100;

  int fd_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  std::string path_;
  std::thread watcher_;
  std::atomic<bool> requested_{false};
};

// The channel of the process's running instance, polled by the main application's pump. The
// single-instance lock sets it while it holds the lock.
void SetProcessRaiseChannel(CInstanceRaiseChannel* channel);
// Unsets it, when it is `channel`.
void ForgetProcessRaiseChannel(CInstanceRaiseChannel* channel);
// True when a raise request has come in since the last call. No system call.
bool TakeProcessRaiseRequest();
