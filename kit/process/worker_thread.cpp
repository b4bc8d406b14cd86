// Game kit: the kit thread.
#include "kit/process/worker_thread.h"

#include <system_error>

#include "kit/platform/platform_backend.h"

CWorkerThread::~CWorkerThread() {
  // WaitForEnd can return while Body is still on its last lines, so the join covers the rest. The
  // derived part is already destroyed here, hence ThreadMain must have returned before.
  if (thread_.joinable()) thread_.join();
}

void CWorkerThread::WaitForEnd() {
  std::unique_lock<std::mutex> hold(stateLock_);
  stateChanged_.wait(hold, [this] { return !running_ || ended_; });
}

bool CWorkerThread::HasEnded() const {
  std::lock_guard<std::mutex> hold(stateLock_);
  return ended_;
}

bool CWorkerThread::Launch() {
  {
    std::lock_guard<std::mutex> hold(stateLock_);
    // An object runs once: running_ stays true after a successful run, so a second Launch is
    // refused.
    if (running_ || thread_.joinable()) return false;
    running_ = true;
  }
  bool started = false;
  try {
    thread_ = std::thread(&CWorkerThread::Body, this);
    started = true;
  } catch (const std::system_error&) {
    started = false;
  }
  std::unique_lock<std::mutex> hold(stateLock_);
  if (!started) {
    running_ = false;
    // Wakes a WaitForEnd that saw running_ set during the failed attempt.
    stateChanged_.notify_all();
    return false;
  }
  // The thread counts as running from the moment its body has begun.
  stateChanged_.wait(hold, [this] { return bodyStarted_; });
  return true;
}

void CWorkerThread::Body() {
  {
    std::lock_guard<std::mutex> hold(stateLock_);
    bodyStarted_ = true;
  }
  stateChanged_.notify_all();
  ThreadMain();
  ReleasePlatformThreadState();
  {
    std::lock_guard<std::mutex> hold(stateLock_);
    // Set under the lock, so that a waiter between its check and its sleep cannot miss the
    // notification.
    ended_ = true;
  }
  stateChanged_.notify_all();
}
