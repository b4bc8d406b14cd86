// Game kit: IPlatformBackend, the one narrow seam between the kit and the window system.
//
// Everything that touches the display server goes through it: video start and stop, the window
// (created hidden, placed and shown, hidden, raised, destroyed), its icon, its events, the
// presentation of pixels, the cursor box and the system cursor, and the keyboard. The SDL
// implementation (kit/sdl/) is the kit's default; tests install a scripted one. All calls for a
// window are made on the thread that created it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/base/kit_geometry.h"

class CPixelStore;

// A window of the backend; 0 is no window.
using PlatformWindowId = uint32_t;

enum class PlatformEventKind {
  CloseRequest,    // the close box or the window manager asked the window to close
  FocusGained,     // the window has become the active one
  FocusLost,
  Minimised,
  Restored,        // no longer minimised: restored, or shown again
  PointerMoved,    // x, y: client pixels; buttons: the buttons held
  PointerLeft,     // the pointer has left the client area
  LeftButtonDown,  // x, y: client pixels
  LeftButtonUp,
  Exposed,         // what the window showed is lost (uncovered, shown again, resized): every
                   // pixel must be presented anew
};

constexpr uint32_t kPlatformLeftButton = 1;
constexpr uint32_t kPlatformRightButton = 2;

struct PlatformEvent {
  PlatformEventKind kind = PlatformEventKind::CloseRequest;
  PlatformWindowId window = 0;
  int32_t x = 0;
  int32_t y = 0;
  uint32_t buttons = 0;
};

enum class PlatformKey { Escape };

// What LendWindowPixels did.
enum class WindowPixels {
  Lent,         // the plane views the window's own pixel buffer (as before, or from now on)
  Renewed,      // the buffer was replaced (its size changed): the plane views the new one, and
                // what was drawn into the old one is gone
  Unavailable,  // the window has no such buffer: a plane that viewed the old one holds no image,
                // any other plane is left alone
};

struct PlatformWindowSpec {
  std::string captionUtf8;
  bool resizable = false;
  bool decorated = true;
  // The buttons a decorated window's frame offers (the close box it always offers).
  bool minimisable = true;
  bool maximisable = true;
  KitSize client;  // sizes below 1 are made 1: the window system has no empty windows
};

class IPlatformBackend {
 public:
  virtual ~IPlatformBackend() = default;

  // Starts the video system; `windowClass` names the windows (X11 WM_CLASS) and takes effect at
  // the first start of the process. Starts nest; each needs a StopVideo.
  virtual bool StartVideo(const std::string& windowClass) = 0;
  virtual void StopVideo() = 0;

  virtual PlatformWindowId CreateHiddenWindow(const PlatformWindowSpec& spec) = 0;
  // Frees the window's cursor box, then the window.
  virtual void DestroyWindow(PlatformWindowId window) = 0;
  // `bmpBytes` is a BMP file in memory.
  virtual void SetWindowIcon(PlatformWindowId window, const uint8_t* bmpBytes, size_t size) = 0;
  // Gives the window a client area of `client` and shows it; with `outerTopLeft`, the outer
  // top-left corner of the window (its frame included) is put there first.
  virtual void PlaceAndShowWindow(PlatformWindowId window, const KitPoint* outerTopLeft,
                                  KitSize client) = 0;
  virtual void HideWindow(PlatformWindowId window) = 0;
  // Shows, restores and raises the window, and asks for the keyboard focus.
  virtual void RaiseWindow(PlatformWindowId window) = 0;
  virtual KitSize GetScreenSize() = 0;
  // Screen position of the client area's top-left pixel.
  virtual KitPoint GetClientOrigin(PlatformWindowId window) = 0;
  // Where the pointer is at the call, wherever on the screen, relative to the client area's
  // top-left pixel; false when the platform cannot tell. A pointer that has got out of the
  // window's cursor box in force is first brought back to the nearest pixel inside.
  virtual bool GetPointerInClient(PlatformWindowId window, KitPoint& point) = 0;

  // The next pending event, without waiting. False when there is none.
  virtual bool PollEvent(PlatformEvent& event) = 0;

  // Copies the `count` rectangles `parts` of `pixels` (each inside it) to the same places in the
  // client area and shows them, in one go. The rest of the client area keeps what it showed.
  virtual void PresentPixels(PlatformWindowId window, const CPixelStore& pixels,
                             const KitRect* parts, size_t count) = 0;

  // Lends the window's own pixel buffer, the one PresentPixels copies into, as a plane, so that
  // the frame is drawn where it is shown and presenting it copies nothing: makes `pixels` a view
  // of that buffer when the buffer is in the planes' format and of `size`. Call it before every
  // present of a lent plane: the buffer goes when the window's size changes. The base
  // implementation lends nothing.
  virtual WindowPixels LendWindowPixels(PlatformWindowId /*window*/, KitSize /*size*/,
                                        CPixelStore& /*pixels*/) {
    return WindowPixels::Unavailable;
  }

  // Confines the pointer to `screenBox` (screen pixels, right and bottom exclusive; no width or no
  // height confines it to that line): from then on the pointer lies inside, and a pointer outside
  // is brought at once to the nearest pixel inside. A window system that confines only the window
  // with the input focus holds the box from when the window has it. nullptr frees it.
  virtual void ConfineCursor(PlatformWindowId window, const KitRect* screenBox) = 0;
  // Shows or hides the system cursor over the windows; holds from video start on.
  virtual void SetSystemCursorVisible(bool visible) = 0;

  virtual bool IsKeyDown(PlatformKey key) = 0;
  // How often `key` has gone down since video start, as the window's events have told it
  // (auto-repeat not counted), wrapping: a press and release between two reads of IsKeyDown
  // still shows.
  virtual uint32_t CountKeyPresses(PlatformKey key) = 0;
  virtual bool HasKeyboardFocus(PlatformWindowId window) = 0;
};

// The backend in force: the SDL one unless a test has installed its own. These three functions
// belong to the platform's library (kit/sdl/).
IPlatformBackend& GetPlatformBackend();

// Installs `backend` for the whole process; nullptr restores the SDL one. For tests.
void SetPlatformBackendForTesting(IPlatformBackend* backend);

// Frees what the platform's library keeps for the calling thread (its per-thread error state). A
// kit thread calls it as it ends, since a thread that decoded images or drew may end without the
// video shut-down that would free it otherwise. The same library serves the planes whichever
// backend is in force, so this is no call of the backend.
void ReleasePlatformThreadState();
