// Game kit: the start-up object.
#include "kit/process/app_startup.h"

#include <atomic>

#include "kit/process/close_signal.h"
#include "kit/process/thread_registry.h"
#include "kit/settings/data_file.h"

namespace {

// Keeps the instance handle and a failure flag as process-wide atomics. Once MarkKitFailure has
// run, GetKitExitStatus returns 1 until the testing reset.
std::atomic<HINSTANCE> kitInstance{nullptr};
std::atomic<bool> failed{false};

}  // namespace

CAppStartup::CAppStartup(HINSTANCE instance, HINSTANCE, const char*, int) {
  // The destructor does not clear this, so the handle outlives the start-up object.
  kitInstance.store(instance);
  InstallCloseSignalHandlers();
  RecordStartDirectory();
}

CAppStartup::~CAppStartup() {
  CThreadRegistry::DropAllAfterTheirEnd();
}

HINSTANCE GetKitInstance() { return kitInstance.load(); }

void MarkKitFailure() { failed.store(true); }

int GetKitExitStatus() { return failed.load() ? 1 : 0; }

void ResetKitExitStatusForTesting() { failed.store(false); }
