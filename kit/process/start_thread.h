// Game kit: StartThread, how a kit thread is handed over and started.
#pragma once

#include "kit/process/worker_thread.h"

// Takes ownership of `thread` (the registry deletes it through its virtual destructor once it
// has ended), registers it and starts it; returns once the new thread runs. 0 on success; when
// the thread cannot be started the object stays registered, ended, and is deleted with the rest.
int StartThread(CWorkerThread* thread);
