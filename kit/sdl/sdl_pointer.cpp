// Game kit, SDL backend: the real pointer and the cursor box.
#include "kit/sdl/sdl_pointer.h"

#include <SDL.h>
#include <X11/extensions/XInput2.h>

#include <vector>

#include "kit/base/wrap_int32.h"
#include "kit/sdl/sdl_x11.h"

namespace {

// Reads between two asks at most, where no event says the pointer moved.
constexpr int kReadsWithoutAsk = 15;

// Where the pointer is, relative to the client area. SDL's own idea of it comes from events that
// the last pump took, and its global position is cached until SDL sees a raw motion event, so on
// X11 the server is asked; elsewhere SDL's global position stands in.
bool ReadPointer(SDL_Window* window, KitPoint& point) {
  X11Window x11;
  if (FindX11Window(window, x11)) {
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int buttons = 0;
    // False when the pointer is on another screen of the display.
    if (XQueryPointer(x11.display, x11.window, &root, &child, &rootX, &rootY, &x, &y,
                      &buttons) == False) {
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

// Where the pointer is now, first brought into the window's box where one is in force.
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

}  // namespace

bool SetWindowCursorBox(SDL_Window* window, const KitBox* box) {
  if (box == nullptr) {
    SDL_SetWindowMouseRect(window, nullptr);
    return true;
  }
  const SDL_Rect rect{box->x, box->y, box->width, box->height};
  const SDL_Rect* inForce = SDL_GetWindowMouseRect(window);
  if (inForce != nullptr && SDL_RectEquals(inForce, &rect) == SDL_TRUE) return false;
  SDL_SetWindowMouseRect(window, &rect);
  return true;
}

bool CHeldPointerReader::Read(SDL_Window* window, KitPoint& point) {
  std::lock_guard<std::mutex> hold(lock_);
  if (!watchTried_) {
    watchTried_ = true;
    Watch(window);
  }
  Answer& last = answers_[SDL_GetWindowID(window)];
  if (!MayHaveMoved(last)) {
    ++last.readsSinceAsk;
    if (last.found) point = last.point;
    return last.found;
  }
  return Ask(window, last, point);
}

void CHeldPointerReader::AskAnew(SDL_Window* window) {
  std::lock_guard<std::mutex> hold(lock_);
  KitPoint point;
  Ask(window, answers_[SDL_GetWindowID(window)], point);
}

bool CHeldPointerReader::Ask(SDL_Window* window, Answer& answer, KitPoint& point) {
  // Taken before the ask: an event that comes with the answer (a warp into the box among them)
  // is counted at the next pump, and the read after it asks again.
  answer.eventsAtAsk = xEvents_.load();
  answer.found = ReadHeldPointer(window, point);
  answer.point = point;
  answer.known = true;
  answer.readsSinceAsk = 0;
  return answer.found;
}

void CHeldPointerReader::Forget() {
  std::lock_guard<std::mutex> hold(lock_);
  answers_.clear();
}

void CHeldPointerReader::Stop() {
  std::lock_guard<std::mutex> hold(lock_);
  answers_.clear();
  watchTried_ = false;
  if (watched_ == nullptr) return;
  watched_ = nullptr;
  SDL_EventFilter filter = nullptr;
  void* owner = nullptr;
  if (SDL_GetEventFilter(&filter, &owner) == SDL_TRUE && filter == &CountXEvent && owner == this) {
    SDL_SetEventFilter(nullptr, nullptr);
  }
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
}

// SDL hands each X event it takes to the filter as a window-system event, if asked to; they are
// counted and dropped, the program has no use for them.
int CHeldPointerReader::CountXEvent(void* reader, SDL_Event* event) {
  if (event->type != SDL_SYSWMEVENT) return 1;
  static_cast<CHeldPointerReader*>(reader)->xEvents_.fetch_add(1);
  return 0;
}

void CHeldPointerReader::Watch(SDL_Window* window) {
  X11Window x11;
  if (!FindX11Window(window, x11)) return;
  // A filter set already is somebody else's: then every read asks.
  SDL_EventFilter filter = nullptr;
  void* owner = nullptr;
  if (SDL_GetEventFilter(&filter, &owner) == SDL_TRUE) return;
  // Raw motion comes only where SDL's connection has chosen it on the root window, which SDL
  // built with XInput 2 does at video start. Asked once; without it every read asks.
  Display* display = x11.display;
  int opcode = 0;
  int firstEvent = 0;
  int firstError = 0;
  if (XQueryExtension(display, "XInputExtension", &opcode, &firstEvent, &firstError) == False) {
    return;
  }
  int count = 0;
  XIEventMask* masks = XIGetSelectedEvents(display, DefaultRootWindow(display), &count);
  bool rawMotion = false;
  for (int i = 0; masks != nullptr && i < count; ++i) {
    const XIEventMask& mask = masks[i];
    const bool allPointers = mask.deviceid == XIAllMasterDevices || mask.deviceid == XIAllDevices;
    const bool longEnough = mask.mask_len > (XI_RawMotion >> 3);
    if (allPointers && longEnough && XIMaskIsSet(mask.mask, XI_RawMotion)) rawMotion = true;
  }
  if (masks != nullptr) XFree(masks);
  if (!rawMotion) return;
  // Setting a filter drops every event queued: they are taken out first and put back after
  // (putting them back passes no filter).
  const int pending = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  std::vector<SDL_Event> queued(static_cast<size_t>(pending > 0 ? pending : 0));
  const int taken = SDL_PeepEvents(queued.data(), static_cast<int>(queued.size()), SDL_GETEVENT,
                                   SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_SetEventFilter(&CountXEvent, this);
  if (taken > 0) SDL_PeepEvents(queued.data(), taken, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  // Events before this were not counted: no answer taken before may stand.
  answers_.clear();
  watched_ = display;
}

bool CHeldPointerReader::MayHaveMoved(const Answer& last) {
  if (watched_ == nullptr || !last.known || last.readsSinceAsk >= kReadsWithoutAsk) return true;
  if (xEvents_.load() != last.eventsAtAsk) return true;
  // Events that came during the frame's wait are not yet taken by SDL: read them in (no round
  // trip), and ask if there are any.
  return XEventsQueued(watched_, QueuedAfterReading) > 0;
}
