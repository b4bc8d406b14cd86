// Game kit: the platform's entry points that are no method of a backend: the backend in force and
// the release of the library's per-thread state.
#include <SDL.h>

#include <atomic>

#include "kit/platform/platform_backend.h"
#include "kit/sdl/sdl_backend.h"

namespace {

std::atomic<IPlatformBackend*> installed{nullptr};

}  // namespace

IPlatformBackend& GetPlatformBackend() {
  IPlatformBackend* backend = installed.load();
  return backend != nullptr ? *backend : GetSdlBackend();
}

void SetPlatformBackendForTesting(IPlatformBackend* backend) { installed.store(backend); }

void ReleasePlatformThreadState() { SDL_TLSCleanup(); }
