// Game kit, SDL backend: SDL's idea of a window's state, brought up to date.
#include "kit/sdl/sdl_window_state.h"

#include <SDL.h>

#include "kit/sdl/sdl_x11.h"

void CatchUpWithWindowSystem(SDL_Window* window) {
  X11Window x11;
  if (FindX11Window(window, x11)) {
    // The server answers only after every event it made before: they are then on their way.
    XSync(x11.display, False);
  }
  SDL_PumpEvents();
}
