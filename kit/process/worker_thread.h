// Game kit: CWorkerThread, a kit thread: an object whose ThreadMain runs on a thread of its own,
// started by StartThread and owned by the thread registry.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class CWorkerThread {
 public:
  CWorkerThread() = default;
  // Waits until the thread has finished completely (it must have been asked to stop, or have
  // ended, before the last reference goes).
  virtual ~CWorkerThread();
  CWorkerThread(const CWorkerThread&) = delete;
  CWorkerThread& operator=(const CWorkerThread&) = delete;

  // Asks the thread to stop; its loop sees it at its next check.
  void RequestStop() { stopRequested_.store(true); }
  bool IsStopRequested() const { return stopRequested_.load(); }

  // Waits until ThreadMain has returned (at once when the thread never started).
  void WaitForEnd();
  bool HasEnded() const;

  // Runs ThreadMain on a new thread and returns once that thread runs. False when it could not
  // be started. Called by StartThread.
  bool Launch();

 protected:
  virtual void ThreadMain() = 0;

 private:
  void Body();

  std::thread thread_;
  std::atomic<bool> stopRequested_{false};
  mutable std::mutex stateLock_;
  std::condition_variable stateChanged_;
  bool running_ = false;
  bool bodyStarted_ = false;
  bool ended_ = false;
};
