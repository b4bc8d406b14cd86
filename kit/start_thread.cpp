// Game kit: starting a kit thread.
#include "kit/start_thread.h"

#include "kit/error_sink.h"
#include "kit/ref_ptr.h"
#include "kit/thread_registry.h"

// Registers the thread before launching it, so registration has finished before the thread can
// run; null or a failed launch returns 1.
int StartThread(CWorkerThread* thread) {
  if (thread == nullptr) return 1;
  CRefPtr<CWorkerThread> owner(thread, true);
  CThreadRegistry::Register(owner);
  if (!thread->Launch()) {
    WriteKitError("StartThread: the thread could not be started");
    return 1;
  }
  return 0;
}
