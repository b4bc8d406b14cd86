// Game kit, SDL backend: SDL's idea of a window's state, brought up to date.
#include "kit/sdl/sdl_window_state.h"

#include <SDL.h>
#include <SDL_syswm.h>

void CatchUpWithWindowSystem(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    // The server answers only after every event it made before: they are then on their way.
    XSync(info.info.x11.display, False);
  }
  SDL_PumpEvents();
}
