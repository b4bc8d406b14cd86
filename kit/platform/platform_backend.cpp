// Game kit: the backend in force.
#include "kit/platform/platform_backend.h"

#include <atomic>

#include "kit/sdl/sdl_backend.h"

namespace {

// Chooses the backend at each call: the installed pointer, or the SDL backend while that is null.
// The pointer is not owned, so an installed backend must outlive its use.
std::atomic<IPlatformBackend*> installed{nullptr};

}  // namespace

WindowPixels IPlatformBackend::LendWindowPixels(PlatformWindowId, KitSize, CSurfaceInfo&) {
  return WindowPixels::Unavailable;
}

IPlatformBackend& GetPlatformBackend() {
  IPlatformBackend* backend = installed.load();
  return backend != nullptr ? *backend : GetSdlBackend();
}

void SetPlatformBackendForTesting(IPlatformBackend* backend) { installed.store(backend); }
