// Game kit: the SDL2 implementation of the platform backend, the kit's default.
#pragma once

#include "kit/platform/platform_backend.h"

// The process's SDL backend.
IPlatformBackend& GetSdlBackend();
