// Game kit, SDL backend: windows whose pixels can be drawn, with the X visual chosen when SDL has
// no pixels for the default one.
#include "kit/sdl/sdl_window_pixels.h"

#include <SDL.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tuple>

#include "kit/base/error_sink.h"
#include "kit/sdl/sdl_x11.h"

namespace {

// Lower is better.
int DepthRank(int depth) {
  // Depths such as 30 and 8 share the last rank; RankWindowVisuals then puts the deeper one first.
  switch (depth) {
    case 24:
      return 0;
    case 32:
      return 1;
    case 16:
      return 2;
    case 15:
      return 3;
    default:
      return 4;
  }
}

// SDL makes the surface at the first call and frees it with the window; on failure the reason is
// in SDL_GetError.
bool HasPixels(SDL_Window* window) { return SDL_GetWindowSurface(window) != nullptr; }

// The TrueColor and DirectColor visuals of the window's X screen; none off X11.
std::vector<WindowVisual> ScreenVisuals(SDL_Window* window, int& defaultDepth) {
  std::vector<WindowVisual> visuals;
  X11Window x11;
  // Off X11 `defaultDepth` keeps the caller's value, by which CreateWindowWithPixels picks its
  // message.
  if (!FindX11Window(window, x11)) return visuals;
  Display* display = x11.display;
  XVisualInfo wanted;
  std::memset(&wanted, 0, sizeof wanted);
  wanted.screen = DefaultScreen(display);
  defaultDepth = DefaultDepth(display, wanted.screen);
  int count = 0;
  XVisualInfo* found = XGetVisualInfo(display, VisualScreenMask, &wanted, &count);
  for (int i = 0; i < count; ++i) {
    // Leaves out the palette and grey visuals, whose pixels do not hold separate red, green and
    // blue fields.
    if (found[i].c_class != TrueColor && found[i].c_class != DirectColor) continue;
    WindowVisual visual;
    visual.id = found[i].visualid;
    visual.depth = found[i].depth;
    visual.trueColor = found[i].c_class == TrueColor;
    visual.redMask = found[i].red_mask;
    visual.greenMask = found[i].green_mask;
    visual.blueMask = found[i].blue_mask;
    visuals.push_back(visual);
  }
  if (found != nullptr) XFree(found);
  return visuals;
}

}  // namespace

std::vector<WindowVisual> RankWindowVisuals(std::vector<WindowVisual> visuals) {
  // Tuples compare field by field and false sorts before true, hence the negations. Depths 8, 30,
  // 32 and 24 come out as 24, 32, 30, 8: the last two tie at rank 4, and -30 is less than -8.
  const auto kind = [](const WindowVisual& v) {
    const bool planesOrder = v.redMask == 0xFF0000 && v.greenMask == 0xFF00 && v.blueMask == 0xFF;
    return std::make_tuple(DepthRank(v.depth), -v.depth, !v.trueColor, !planesOrder, v.redMask,
                           v.greenMask, v.blueMask);
  };
  std::stable_sort(visuals.begin(), visuals.end(),
                   [&](const WindowVisual& a, const WindowVisual& b) { return kind(a) < kind(b); });
  // The sort has put equal kinds side by side, as std::unique needs, and being stable it keeps the
  // one that came first in the input. The visual ID is no part of the kind.
  visuals.erase(std::unique(visuals.begin(), visuals.end(),
                            [&](const WindowVisual& a, const WindowVisual& b) {
                              return kind(a) == kind(b);
                            }),
                visuals.end());
  return visuals;
}

SDL_Window* CreateWindowWithPixels(const char* caption, int width, int height, uint32_t flags) {
  const auto create = [&] {
    return SDL_CreateWindow(caption, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                            height, flags);
  };
  SDL_Window* window = create();
  if (window == nullptr) {
    WriteKitError(std::string("the window cannot be made: ") + SDL_GetError());
    return nullptr;
  }
  if (HasPixels(window)) return window;
  // Copied now, because the SDL calls of the later tries may overwrite the error; the final
  // message gives this first reason.
  const std::string failure = SDL_GetError();

  // A visual the user has chosen stays chosen.
  int defaultDepth = 0;
  // Needs the first window still alive, since the X connection is found through it. The hint's
  // name is also that of the environment variable, which SDL_SetHint does not override, so tries
  // against a user's choice would change nothing.
  const std::vector<WindowVisual> visuals =
      std::getenv(SDL_HINT_VIDEO_X11_WINDOW_VISUALID) == nullptr
          ? RankWindowVisuals(ScreenVisuals(window, defaultDepth))
          : std::vector<WindowVisual>{};
  for (const WindowVisual& visual : visuals) {
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", visual.id);
    // Holds for the windows made after it too, until the video system stops.
    SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, id);
    // An X window's visual is fixed at its creation, so each try needs a new window.
    SDL_DestroyWindow(window);
    window = create();
    if (window != nullptr && HasPixels(window)) return window;
  }
  // An empty list means that the loop set no hint, so there is none to take back.
  if (!visuals.empty()) SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, nullptr);
  // Null here when the last try could not even create a window.
  if (window != nullptr) SDL_DestroyWindow(window);
  // Nonzero only when the X screen was asked for its visuals; off X11, or with a visual chosen by
  // the user, the shorter message is used.
  if (defaultDepth != 0) {
    WriteKitError("the display cannot show the window's pixels: SDL draws in none of the visuals "
                  "of this X screen, " + std::to_string(defaultDepth) +
                  " bits deep (" + failure + ")");
  } else {
    WriteKitError("the display cannot show the window's pixels: " + failure);
  }
  return nullptr;
}
