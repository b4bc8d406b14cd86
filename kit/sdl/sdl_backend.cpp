// Game kit: the platform backend over SDL2. Every call for a window is made on the thread that
// created it, which on X11 is allowed as long as all video calls stay on that one thread.
#include "kit/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "kit/base/error_sink.h"
#include "kit/base/wrap_int32.h"
#include "kit/platform/pixel_store.h"
#include "kit/sdl/cursor_box.h"
#include "kit/sdl/sdl_pixels.h"
#include "kit/sdl/sdl_pointer.h"
#include "kit/sdl/sdl_window_frame.h"
#include "kit/sdl/sdl_window_pixels.h"
#include "kit/sdl/sdl_window_state.h"

namespace {

class CSdlBackend final : public IPlatformBackend {
 public:
  bool StartVideo(const std::string& windowClass) override {
    std::lock_guard<std::mutex> hold(lock_);
    if (videoStarts_ > 0) {
      ++videoStarts_;
      return true;
    }
    // Without this, SDL on X11 makes the window surface through OpenGL: the window is recreated,
    // loses its position, and presenting costs far more.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SIGTERM and SIGINT are the kit's: they end the program through the close path.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The kit reads keys, never text, so the X input method's compose table is of no use; Xlib
    // parses the locale's one (thousands of lines) at every video start, a good part of the
    // program's start-up. An empty table instead, unless the user has chosen one.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    // SDL reads the X11 class name only from the environment, once, when video starts.
    if (!windowClassSet_ && !windowClass.empty()) {
      setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 1);
      windowClassSet_ = true;
    }
    // Only drivers that show a window, unless the user has chosen one: without a display SDL
    // would fall back to its off-screen driver, and the program would run on unseen. Wayland
    // only in a Wayland session (its library complains on stderr where there is none).
    const char* chosenDriver = std::getenv("SDL_VIDEODRIVER");
    const bool driverChosen = chosenDriver != nullptr && chosenDriver[0] != '\0';
    if (!driverChosen) {
      const char* wayland = std::getenv("WAYLAND_DISPLAY");
      const bool waylandSession = wayland != nullptr && wayland[0] != '\0';
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, waylandSession ? "x11,wayland" : "x11",
                              SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      WriteKitError(driverChosen ? std::string("the video driver \"") + chosenDriver +
                                       "\" (SDL_VIDEODRIVER) cannot start: " + SDL_GetError()
                                 : NoDisplayReason());
      return false;
    }
    ++videoStarts_;
    SDL_ShowCursor(cursorVisible_ ? SDL_ENABLE : SDL_DISABLE);
    return true;
  }

  void StopVideo() override {
    std::lock_guard<std::mutex> hold(lock_);
    if (videoStarts_ == 0) return;
    if (--videoStarts_ == 0) {
      pointer_.Stop();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      SDL_Quit();
    }
  }

  PlatformWindowId CreateHiddenWindow(const PlatformWindowSpec& spec) override {
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (spec.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (!spec.decorated) flags |= SDL_WINDOW_BORDERLESS;
    SDL_Window* window = CreateWindowWithPixels(
        spec.captionUtf8.c_str(), AtLeastOne(spec.client.width), AtLeastOne(spec.client.height),
        flags);
    if (window == nullptr) return 0;
    OfferWindowFrameControls(window, spec);
    return SDL_GetWindowID(window);
  }

  void DestroyWindow(PlatformWindowId id) override {
    {
      std::lock_guard<std::mutex> hold(lentLock_);
      lentBuffers_.erase(id);
    }
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window == nullptr) return;
    SDL_SetWindowMouseRect(window, nullptr);
    SDL_DestroyWindow(window);
    pointer_.Forget();
  }

  void SetWindowIcon(PlatformWindowId id, const uint8_t* bmpBytes, size_t size) override {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window == nullptr || bmpBytes == nullptr || size == 0) return;
    SDL_Surface* icon = SDL_LoadBMP_RW(SDL_RWFromConstMem(bmpBytes, static_cast<int>(size)), 1);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }

  void PlaceAndShowWindow(PlatformWindowId id, const KitPoint* outerTopLeft,
                          KitSize client) override {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window == nullptr) return;
    SDL_SetWindowSize(window, AtLeastOne(client.width), AtLeastOne(client.height));
    // SDL places the client area; the outer corner lies one frame's width before it. The frame is
    // known only once the window manager has framed the shown window, so the window is placed
    // before it is shown (with the frame it had, if any), and moved by the frame afterwards: that
    // way it appears where it belongs, and the pointer's first position in it is right.
    KitPoint frame = FrameOf(window);
    if (outerTopLeft != nullptr) {
      SDL_SetWindowPosition(window, WrapAdd(outerTopLeft->x, frame.x),
                            WrapAdd(outerTopLeft->y, frame.y));
    }
    SDL_ShowWindow(window);
    if (outerTopLeft != nullptr) {
      const KitPoint framed = FrameOf(window);
      if (framed.x != frame.x || framed.y != frame.y) {
        SDL_SetWindowPosition(window, WrapAdd(outerTopLeft->x, framed.x),
                              WrapAdd(outerTopLeft->y, framed.y));
      }
    }
  }

  void HideWindow(PlatformWindowId id) override {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) SDL_HideWindow(window);
  }

  void RaiseWindow(PlatformWindowId id) override {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window == nullptr) return;
    // Minimised since the last events were taken, the window would otherwise stay so.
    CatchUpWithWindowSystem(window);
    SDL_ShowWindow(window);
    SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
  }

  KitSize GetScreenSize() override {
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(0, &bounds) != 0) return KitSize{};
    return KitSize{bounds.w, bounds.h};
  }

  KitPoint GetClientOrigin(PlatformWindowId id) override {
    KitPoint origin;
    if (SDL_Window* window = SDL_GetWindowFromID(id)) {
      SDL_GetWindowPosition(window, &origin.x, &origin.y);
    }
    return origin;
  }

  bool GetPointerInClient(PlatformWindowId id, KitPoint& point) override {
    SDL_Window* window = SDL_GetWindowFromID(id);
    return window != nullptr && pointer_.Read(window, point);
  }

  bool PollEvent(PlatformEvent& event) override {
    SDL_Event raw;
    while (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_PollEvent(&raw) != 0) {
      if (Translate(raw, event)) return true;
    }
    return false;
  }

  void PresentPixels(PlatformWindowId id, const CPixelStore& pixels, const KitRect* parts,
                     size_t count) override {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window == nullptr || pixels.IsEmpty() || count == 0) return;
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (target == nullptr) return;
    // Each part as far as it lies in both the pixels and the window's buffer.
    const int64_t width = std::min(pixels.Width(), target->w);
    const int64_t height = std::min(pixels.Height(), target->h);
    // Kept from present to present, so that a frame allocates nothing; each window presents on
    // its own thread.
    thread_local std::vector<SDL_Rect> rects;
    rects.clear();
    for (size_t i = 0; i < count; ++i) {
      const KitRect& part = parts[i];
      const int64_t left = std::max<int64_t>(part.left, 0);
      const int64_t top = std::max<int64_t>(part.top, 0);
      const int64_t right = std::min<int64_t>(part.right, width);
      const int64_t bottom = std::min<int64_t>(part.bottom, height);
      if (right <= left || bottom <= top) continue;
      rects.push_back(SDL_Rect{static_cast<int>(left), static_cast<int>(top),
                               static_cast<int>(right - left), static_cast<int>(bottom - top)});
    }
    if (rects.empty()) return;
    if (pixels.Data() != target->pixels) {
      if (target->format->format == kPlanePixelFormat && !SDL_MUSTLOCK(target)) {
        // The usual case: the window's pixels are in the planes' format, so a plain copy does
        // it, with the stores kept in the cache for the window system to read.
        CPixelStore into = LendSurfacePixels(target);
        for (const SDL_Rect& rect : rects) {
          CopyPixels(pixels, ToKitRect(rect), into, KitPoint{rect.x, rect.y});
        }
      } else if (SDL_Surface* view = CreateSurfaceOver(const_cast<CPixelStore&>(pixels))) {
        // Read only: the view is the source of these blits alone.
        for (const SDL_Rect& rect : rects) {
          SDL_Rect from = rect;
          SDL_Rect at = rect;
          SDL_BlitSurface(view, &from, target, &at);
        }
        SDL_FreeSurface(view);
      }
    }
    // A lent plane's pixels are in place already: they only need showing.
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
  }

  WindowPixels LendWindowPixels(PlatformWindowId id, KitSize size, CPixelStore& pixels) override {
    std::lock_guard<std::mutex> hold(lentLock_);
    const auto lent = lentBuffers_.find(id);
    const bool wasLent =
        lent != lentBuffers_.end() && pixels.IsLent() && lent->second == pixels.Data();
    SDL_Window* window = SDL_GetWindowFromID(id);
    // Makes the buffer anew when the window's size has changed, freeing the old one.
    SDL_Surface* buffer = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    const bool fits = buffer != nullptr && buffer->format->format == kPlanePixelFormat &&
                      !SDL_MUSTLOCK(buffer) && buffer->w == size.width &&
                      buffer->h == size.height;
    if (wasLent) {
      if (fits && pixels.Data() == buffer->pixels && pixels.Pitch() == buffer->pitch &&
          pixels.Width() == buffer->w && pixels.Height() == buffer->h) {
        return WindowPixels::Lent;
      }
      // Its buffer has gone; the view must never be read again.
      lentBuffers_.erase(id);
      pixels = CPixelStore();
    }
    if (!fits) return WindowPixels::Unavailable;
    if (!IsPlaneSizeAllowed(buffer->w, buffer->h)) {
      pixels = CPixelStore();
      return WindowPixels::Unavailable;
    }
    pixels = LendSurfacePixels(buffer);
    ClearUnusedBytes(pixels);
    lentBuffers_[id] = pixels.Data();
    return wasLent ? WindowPixels::Renewed : WindowPixels::Lent;
  }

  void ConfineCursor(PlatformWindowId id, const KitRect* screenBox) override {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window == nullptr) return;
    if (screenBox == nullptr) {
      SetWindowCursorBox(window, nullptr);
      return;
    }
    const KitBox box = ScreenBoxToClientBox(*screenBox, GetClientOrigin(id));
    if (SetWindowCursorBox(window, &box)) pointer_.AskAnew(window);
  }

  void SetSystemCursorVisible(bool visible) override {
    std::lock_guard<std::mutex> hold(lock_);
    cursorVisible_ = visible;
    if (videoStarts_ > 0) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }

  bool IsKeyDown(PlatformKey key) override {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    switch (key) {
      case PlatformKey::Escape:
        return keys[SDL_SCANCODE_ESCAPE] != 0;
    }
    return false;
  }

  uint32_t CountKeyPresses(PlatformKey key) override {
    switch (key) {
      case PlatformKey::Escape:
        return escapePresses_.load();
    }
    return 0;
  }

  bool HasKeyboardFocus(PlatformWindowId id) override {
    SDL_Window* focus = SDL_GetKeyboardFocus();
    return focus != nullptr && SDL_GetWindowID(focus) == id;
  }

 private:
  // Why neither an X11 nor a Wayland display could be had, from what the environment names.
  static std::string NoDisplayReason() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string reason = "no display to show the window on: ";
    if (x11 == nullptr || x11[0] == '\0') {
      reason += "DISPLAY is not set";
    } else {
      reason += std::string("the X display \"") + x11 + "\" cannot be opened";
    }
    if (wayland != nullptr && wayland[0] != '\0') {
      reason += std::string(", and the Wayland display \"") + wayland + "\" cannot be opened";
    }
    return reason;
  }

  static int AtLeastOne(int32_t extent) { return extent < 1 ? 1 : extent; }
  // The width of the window's frame left of and above its client area; (0, 0) when unknown.
  static KitPoint FrameOf(SDL_Window* window) {
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) != 0) return KitPoint{};
    return KitPoint{left, top};
  }

  // SDL on X11 confines only a window that has the input focus, and a box set a moment before
  // the focus arrived can stay unapplied: set the window's box again once it has the focus, and
  // bring the pointer into it, wherever it was meanwhile.
  void ReconfineCursor(SDL_Window* window) {
    if (window == nullptr) return;
    const SDL_Rect* box = SDL_GetWindowMouseRect(window);
    if (box == nullptr) return;
    const SDL_Rect copy = *box;
    SDL_SetWindowMouseRect(window, &copy);
    pointer_.AskAnew(window);
  }

  bool Translate(const SDL_Event& raw, PlatformEvent& event) {
    event = PlatformEvent{};
    switch (raw.type) {
      case SDL_WINDOWEVENT:
        event.window = raw.window.windowID;
        switch (raw.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            event.kind = PlatformEventKind::CloseRequest;
            return true;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            ReconfineCursor(SDL_GetWindowFromID(raw.window.windowID));
            event.kind = PlatformEventKind::FocusGained;
            return true;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            event.kind = PlatformEventKind::FocusLost;
            return true;
          case SDL_WINDOWEVENT_MINIMIZED:
            event.kind = PlatformEventKind::Minimised;
            return true;
          case SDL_WINDOWEVENT_RESTORED:
          // A minimised window that the program maps again (a second start raises it) is shown,
          // and SDL on X11 then tells no restore.
          case SDL_WINDOWEVENT_SHOWN:
            event.kind = PlatformEventKind::Restored;
            return true;
          case SDL_WINDOWEVENT_LEAVE:
            event.kind = PlatformEventKind::PointerLeft;
            return true;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The X server keeps no covered part of a window (no backing store), and a new size
            // gives the window a new buffer. (A window shown again counts as restored, above,
            // which the display takes as lost pixels too.)
            event.kind = PlatformEventKind::Exposed;
            return true;
          default:
            return false;
        }
      case SDL_MOUSEMOTION:
        event.kind = PlatformEventKind::PointerMoved;
        event.window = raw.motion.windowID;
        event.x = raw.motion.x;
        event.y = raw.motion.y;
        if ((raw.motion.state & SDL_BUTTON_LMASK) != 0) event.buttons |= kPlatformLeftButton;
        if ((raw.motion.state & SDL_BUTTON_RMASK) != 0) event.buttons |= kPlatformRightButton;
        return true;
      case SDL_KEYDOWN:
        // Counted as the event is taken, so that a tap within one frame, down and up before the
        // keyboard's next poll, is not lost; auto-repeat is no new press.
        if (raw.key.keysym.scancode == SDL_SCANCODE_ESCAPE && raw.key.repeat == 0) {
          ++escapePresses_;
        }
        return false;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (raw.button.button != SDL_BUTTON_LEFT) return false;
        event.kind = raw.type == SDL_MOUSEBUTTONDOWN ? PlatformEventKind::LeftButtonDown
                                                     : PlatformEventKind::LeftButtonUp;
        event.window = raw.button.windowID;
        event.x = raw.button.x;
        event.y = raw.button.y;
        return true;
      default:
        return false;
    }
  }

  std::mutex lock_;
  // The window buffers lent out, by window; each window's on its own thread.
  std::mutex lentLock_;
  std::map<PlatformWindowId, const uint8_t*> lentBuffers_;
  std::atomic<uint32_t> escapePresses_{0};  // wraps
  CHeldPointerReader pointer_;
  int videoStarts_ = 0;
  bool windowClassSet_ = false;
  bool cursorVisible_ = true;
};

}  // namespace

IPlatformBackend& GetSdlBackend() {
  static CSdlBackend backend;
  return backend;
}
