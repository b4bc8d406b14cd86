// Game kit, SDL backend: the X11 connection and window behind an SDL window, for the few things
// the backend asks of Xlib itself. Internal to kit/sdl/.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

struct X11Window {
  Display* display = nullptr;
  Window window = 0;
};

// False (and `x11` untouched) off X11.
inline bool FindX11Window(SDL_Window* window, X11Window& x11) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  x11.display = info.info.x11.display;
  x11.window = info.info.x11.window;
  return true;
}
