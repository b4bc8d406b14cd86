// Game kit: the thread registry.
#include "kit/process/thread_registry.h"

namespace {

std::mutex& RegistryLock() {
  static std::mutex lock;
  return lock;
}

std::vector<CRefPtr<CWorkerThread>>& Threads() {
  static std::vector<CRefPtr<CWorkerThread>> threads;
  return threads;
}

std::vector<CRefPtr<CWorkerThread>> Snapshot() {
  // Copies the references under the lock, so that the caller can wait on the threads without
  // holding it.
  std::lock_guard<std::mutex> hold(RegistryLock());
  return Threads();
}

}  // namespace

void CThreadRegistry::Register(const CRefPtr<CWorkerThread>& thread) {
  std::lock_guard<std::mutex> hold(RegistryLock());
  Threads().push_back(thread);
}

void CThreadRegistry::StopAndWaitForOthers(const CWorkerThread* except) {
  // Non-owning copies: the last owning reference must go on the thread that drops the registry.
  std::vector<CWorkerThread*> others;
  {
    // Held only for the copying: a thread that calls Register or Count on its way out would
    // otherwise deadlock with the wait below.
    std::lock_guard<std::mutex> hold(RegistryLock());
    for (const CRefPtr<CWorkerThread>& thread : Threads()) {
      if (thread.Get() != except) others.push_back(thread.Get());
    }
  }
  // All are asked before the first wait, so they wind down side by side. A registered thread that
  // calls this must pass itself as `except`, or it waits for its own end.
  for (CWorkerThread* thread : others) thread->RequestStop();
  for (CWorkerThread* thread : others) thread->WaitForEnd();
}

void CThreadRegistry::DropAllAfterTheirEnd() {
  for (;;) {
    std::vector<CRefPtr<CWorkerThread>> threads = Snapshot();
    if (threads.empty()) return;
    for (const CRefPtr<CWorkerThread>& thread : threads) thread->WaitForEnd();
    std::vector<CRefPtr<CWorkerThread>> dropped;
    {
      std::lock_guard<std::mutex> hold(RegistryLock());
      for (const CRefPtr<CWorkerThread>& thread : threads) {
        auto& all = Threads();
        for (auto it = all.begin(); it != all.end(); ++it) {
          // Searched by pointer, since earlier erasures shift the positions.
          if (it->Get() == thread.Get()) {
            // Moved out first, so that the erase under the lock destroys only an empty reference.
            dropped.push_back(std::move(*it));
            all.erase(it);
            break;
          }
        }
      }
    }
    // The snapshot's references go first, which leaves those in `dropped` to delete the objects.
    threads.clear();
    dropped.clear();  // deletes the thread objects here, outside the lock
  }
}

size_t CThreadRegistry::Count() {
  std::lock_guard<std::mutex> hold(RegistryLock());
  return Threads().size();
}
