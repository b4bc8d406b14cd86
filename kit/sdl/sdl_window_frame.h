// Game kit, SDL backend: the controls that a window manager's frame offers for a window.
//
// SDL tells a window manager only whether a window is decorated and, through its size hints,
// whether it can be resized; a frame then still shows a maximise box (that does nothing) on a
// window the application made without one. The Motif window manager hints, which common window
// managers read, say which of the frame's functions and buttons the window has.
#pragma once

struct PlatformWindowSpec;
struct SDL_Window;

// Tells the window manager the functions and buttons of a decorated window: moving and closing
// always, resizing, minimising and maximising as `spec` says. Call it before the window is shown.
// Nothing for a window without decorations, or off X11.
void OfferWindowFrameControls(SDL_Window* window, const PlatformWindowSpec& spec);
