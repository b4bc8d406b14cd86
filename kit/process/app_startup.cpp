// Game kit: the start-up object.
#include "kit/process/app_startup.h"

#include <atomic>

#include "kit/process/close_signal.h"
#include "kit/process/thread_registry.h"
#include "kit/settings/data_file.h"

namespace {

std::atomic<HINSTANCE> kitInstance{nullptr};
std::atomic<bool> started{false};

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
