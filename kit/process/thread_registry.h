// Game kit: CThreadRegistry, the process-wide owner of every kit thread handed to StartThread.
#pragma once

#include <mutex>
#include <vector>

#include "kit/base/ref_ptr.h"
#include "kit/process/worker_thread.h"

class CThreadRegistry {
 public:
  // Keeps the owning reference until DropAllAfterTheirEnd.
  static void Register(const CRefPtr<CWorkerThread>& thread);

  // Asks every registered thread but `except` to stop, and waits until they have ended.
  static void StopAndWaitForOthers(const CWorkerThread* except);

  // Waits until every registered thread has ended, then drops the references, which deletes the
  // thread objects on the calling thread. Threads registered meanwhile are waited for too.
  static void DropAllAfterTheirEnd();

  static size_t Count();
};
