// Game kit: the start-up object.
#include "kit/app_startup.h"

#include <atomic>

#include "kit/close_signal.h"
#include "kit/data_file.h"
#include "kit/thread_registry.h"

namespace {

std::atomic<HINSTANCE> kitInstance{nullptr};
std::atomic<bool> started{false};
std::atomic<bool> failed{false};

}  // namespace

// The previous instance, the command line and the show command mean nothing to this kit.
CAppStartup::CAppStartup(HINSTANCE instance, HINSTANCE, const char*, int) {
  kitInstance.store(instance);
  InstallCloseSignalHandlers();
  RecordStartDirectory();
  started.store(true);
}

CAppStartup::~CAppStartup() {
  CThreadRegistry::DropAllAfterTheirEnd();
  started.store(false);
}

HINSTANCE GetKitInstance() { return kitInstance.load(); }

bool IsKitStarted() { return started.load(); }

void MarkKitFailure() { failed.store(true); }

int GetKitExitStatus() { return failed.load() ? 1 : 0; }

void ResetKitExitStatusForTesting() { failed.store(false); }
