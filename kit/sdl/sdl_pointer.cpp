// Game kit, SDL backend: the real pointer and the cursor box.
#include "kit/sdl/sdl_pointer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "kit/base/wrap_int32.h"

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Where the pointer is, relative to the client area. SDL's own idea of it comes from events that
// the last pump took, and its global position is cached until SDL sees a raw motion event, so on
// X11 the server is asked; elsewhere SDL's global position stands in.
bool ReadPointer(SDL_Window* window, KitPoint& point) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int buttons = 0;
    // False when the pointer is on another screen of the display.
    if (XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &rootX, &rootY,
                      &x, &y, &buttons) == False) {
      return false;
    }
    point = KitPoint{x, y};
    return true;
  }
  int x = 0;
  int y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  KitPoint origin;
  SDL_GetWindowPosition(window, &origin.x, &origin.y);
  point = KitPoint{WrapSub(x, origin.x), WrapSub(y, origin.y)};
  return true;
}

}  // namespace

bool ReadHeldPointer(SDL_Window* window, KitPoint& point) {
  if (!ReadPointer(window, point)) return false;
  // SDL holds the pointer only in the box of a window that has the input focus.
  const SDL_Rect* inForce = SDL_GetWindowMouseRect(window);
  if (inForce == nullptr || (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) == 0) {
    return true;
  }
  const SDL_Rect box = *inForce;
  KitSize client;
  SDL_GetWindowSize(window, &client.width, &client.height);
  KitBox held;
  if (!HeldPartOfBox(KitBox{box.x, box.y, box.w, box.h}, client, held)) return true;
  const KitPoint inside = NearestPointInBox(point, held);
  if (inside.x == point.x && inside.y == point.y) return true;
  // SDL ignores a warp into a window whose box is set: the box goes for the warp's moment.
  SDL_SetWindowMouseRect(window, nullptr);
  SDL_WarpMouseInWindow(window, inside.x, inside.y);
  SDL_SetWindowMouseRect(window, &box);
  point = inside;
  return true;
}

void SetWindowCursorBox(SDL_Window* window, const KitBox* box) {
  if (box == nullptr) {
    SDL_SetWindowMouseRect(window, nullptr);
    return;
  }
  const SDL_Rect rect{box->x, box->y, box->width, box->height};
  const SDL_Rect* inForce = SDL_GetWindowMouseRect(window);
  if (inForce != nullptr && SameRect(*inForce, rect)) return;
  SDL_SetWindowMouseRect(window, &rect);
  KitPoint pointer;
  ReadHeldPointer(window, pointer);
}
