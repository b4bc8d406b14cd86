// Game kit, SDL backend: SDL's idea of a window's state, brought up to date before it is acted on.
//
// SDL knows whether a window is shown or minimised only from the window system's events it has
// taken. A window manager may have minimised the window since then; SDL, taking it as shown,
// would neither map nor restore it when asked to.
#pragma once

struct SDL_Window;

// Waits until the window system has sent every event it has made so far (on X11, a round trip to
// the X server), then lets SDL take them. They stay queued for the next poll, in their order.
void CatchUpWithWindowSystem(SDL_Window* window);
