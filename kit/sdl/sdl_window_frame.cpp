// Game kit, SDL backend: the Motif window manager hints of a window.
#include "kit/sdl/sdl_window_frame.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include "kit/platform/platform_backend.h"
#include "kit/sdl/sdl_x11.h"

namespace {

// The property's layout: five 32-bit fields, of which the first three are used here.
constexpr unsigned long kHintsFunctions = 1UL << 0;
// Stands in the first field beside kHintsFunctions; a window manager heeds the decorations field
// only when this bit is set.
constexpr unsigned long kHintsDecorations = 1UL << 1;

// Bit 0 is left out of both lists: by the Motif convention it means "all" and turns the other bits
// into exceptions.
constexpr unsigned long kFunctionResize = 1UL << 1;
constexpr unsigned long kFunctionMove = 1UL << 2;
constexpr unsigned long kFunctionMinimise = 1UL << 3;
constexpr unsigned long kFunctionMaximise = 1UL << 4;
constexpr unsigned long kFunctionClose = 1UL << 5;

// Numbered apart from the functions: minimise is bit 3 there but bit 5 here.
constexpr unsigned long kDecorationBorder = 1UL << 1;
constexpr unsigned long kDecorationResizeHandle = 1UL << 2;
constexpr unsigned long kDecorationTitle = 1UL << 3;
constexpr unsigned long kDecorationMenu = 1UL << 4;
constexpr unsigned long kDecorationMinimise = 1UL << 5;
constexpr unsigned long kDecorationMaximise = 1UL << 6;

}  // namespace

void OfferWindowFrameControls(SDL_Window* window, const PlatformWindowSpec& spec) {
  // The hints below always ask for a border and a title, so an undecorated window has to leave
  // here.
  if (window == nullptr || !spec.decorated) return;
  X11Window x11;
  if (!FindX11Window(window, x11)) return;

  // A window that is only resizable ends with functions 4 + 32 + 2 = 38 and decorations 2 + 8 + 16
  // + 4 = 30.
  unsigned long functions = kFunctionMove | kFunctionClose;
  unsigned long decorations = kDecorationBorder | kDecorationTitle | kDecorationMenu;
  if (spec.resizable) {
    functions |= kFunctionResize;
    decorations |= kDecorationResizeHandle;
  }
  if (spec.minimisable) {
    functions |= kFunctionMinimise;
    decorations |= kDecorationMinimise;
  }
  if (spec.maximisable) {
    functions |= kFunctionMaximise;
    decorations |= kDecorationMaximise;
  }
  // Format-32 properties travel as longs in Xlib's interface.
  const unsigned long hints[5] = {kHintsFunctions | kHintsDecorations, functions, decorations,
                                  0, 0};
  Display* display = x11.display;
  const Atom property = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  // Sent on SDL's own connection, so the server handles it before any map request that SDL makes
  // later.
  XChangeProperty(display, x11.window, property, property, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints), 5);
}
