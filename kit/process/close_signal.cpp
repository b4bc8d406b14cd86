// Game kit: the close signals.
#include "kit/process/close_signal.h"

#include <signal.h>

#include <atomic>
#include <cstring>

namespace {

// The handler for both signals sets one atomic flag, which TakeCloseSignal reads and clears in a
// single step, so signals arriving between two calls count as one.
std::atomic<bool> closeSignalled{false};
std::atomic<bool> installed{false};

static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void NoteCloseSignal(int) { closeSignalled.store(true); }

}  // namespace

void InstallCloseSignalHandlers() {
  if (installed.exchange(true)) return;
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = NoteCloseSignal;
  sigemptyset(&action.sa_mask);
  // Restartable system calls resume after the handler instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool TakeCloseSignal() { return closeSignalled.exchange(false); }
