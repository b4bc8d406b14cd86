// Game kit: starting a kit thread.
#include "kit/process/start_thread.h"

#include "kit/base/error_sink.h"
#include "kit/base/ref_ptr.h"
#include "kit/process/thread_registry.h"

int StartThread(CWorkerThread* thread) {
  if (thread == nullptr) return 1;
  CRefPtr<CWorkerThread> owner(thread, true);
  // Registered before the launch, so the registry already owns the object when its body begins and
  // keeps it if the launch fails.
  CThreadRegistry::Register(owner);
  if (!thread->Launch()) {
    WriteKitError("StartThread: the thread could not be started");
    return 1;
  }
  return 0;
}
