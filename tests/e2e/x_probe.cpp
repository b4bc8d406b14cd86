// Test support: a small X11 client for the end-to-end tests, for what xdotool, xprop and
// xwininfo cannot do.
//
//   x_probe close WINDOW            sends WM_DELETE_WINDOW, as a window manager's close box does
//   x_probe cursor-hidden           exit 0 when the cursor shown at the pointer is blank
//   x_probe property-hex WINDOW NAME  the bytes of a window property, in hex
//   x_probe cover X Y W H           maps a plain window there, prints its id once it is
//                                   shown and keeps it until killed
//   x_probe windows-above WINDOW    how many windows shown above the window overlap it (0: it
//                                   is on top); a window and its frame count as one
//   x_probe outer-corner WINDOW     the screen position of the window's outer top-left corner:
//                                   of its frame, where a window manager has framed it
//   x_probe drawn WINDOW SECONDS    prints "watching" once it watches, then waits for anything
//                                   drawn into the window; exit 0 ("drawn") or 1 ("not drawn")
//   x_probe move X Y                moves the pointer to screen pixel (X, Y) as a pointing
//                                   device does (XTest), which the X server reports as raw
//                                   motion; xdotool's mousemove warps, which it does not
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/XTest.h>
#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

Window ParseWindow(const char* text) { return static_cast<Window>(std::strtoul(text, nullptr, 0)); }

int Close(Display* display, Window window) {
  XEvent event;
  std::memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  if (XSendEvent(display, window, False, NoEventMask, &event) == 0) return 1;
  XSync(display, False);
  return 0;
}

int CursorHidden(Display* display) {
  int eventBase = 0;
  int errorBase = 0;
  if (!XFixesQueryExtension(display, &eventBase, &errorBase)) return 2;
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (image == nullptr) return 2;
  bool blank = true;
  for (int i = 0; i < image->width * image->height; ++i) {
    if ((image->pixels[i] & 0xFF000000ul) != 0) blank = false;
  }
  std::printf("%dx%d %s\n", image->width, image->height, blank ? "blank" : "visible");
  XFree(image);
  return blank ? 0 : 1;
}

int PropertyHex(Display* display, Window window, const char* name) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom property = XInternAtom(display, name, False);
  if (XGetWindowProperty(display, window, property, 0, 4096, False, AnyPropertyType, &type,
                         &format, &count, &after, &data) != Success ||
      data == nullptr) {
    return 1;
  }
  const unsigned long bytes = count * static_cast<unsigned long>(format / 8);
  for (unsigned long i = 0; i < bytes; ++i) std::printf("%02x", data[i]);
  std::printf("\n");
  XFree(data);
  return 0;
}

int Cover(Display* display, int x, int y, int width, int height) {
  const int screen = DefaultScreen(display);
  XSetWindowAttributes attributes;
  attributes.background_pixel = WhitePixel(display, screen);
  const Window window =
      XCreateWindow(display, RootWindow(display, screen), x, y, static_cast<unsigned>(width),
                    static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                    CWBackPixel, &attributes);
  // Told once it is shown, at its first exposure: a window manager maps it in a frame of its own,
  // in its own time, and the window is viewable only when the frame is.
  XSelectInput(display, window, ExposureMask);
  XMapRaised(display, window);
  XEvent event;
  XWindowEvent(display, window, ExposureMask, &event);
  std::printf("0x%lx\n", window);
  std::fflush(stdout);
  for (;;) pause();
}

// The root's child that holds `window`: its frame under a window manager, the window itself
// without one. None when the window does not exist.
Window TopLevelHolder(Display* display, Window window) {
  Window holder = window;
  for (;;) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, holder, &root, &parent, &children, &count)) return None;
    if (children != nullptr) XFree(children);
    if (parent == root) return holder;
    holder = parent;
  }
}

// Where a child of the root is on the screen, its border included.
struct ScreenBox {
  long left = 0;
  long top = 0;
  long right = 0;  // exclusive
  long bottom = 0;
};

ScreenBox BoxOf(const XWindowAttributes& attributes) {
  ScreenBox box;
  box.left = attributes.x;
  box.top = attributes.y;
  box.right = box.left + attributes.width + 2L * attributes.border_width;
  box.bottom = box.top + attributes.height + 2L * attributes.border_width;
  return box;
}

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A window manager keeps windows of its own mapped, off the screen or input-only; only a shown
// window that overlaps ours covers it. A window that is not shown is on top of nothing.
int WindowsAbove(Display* display, Window window) {
  XWindowAttributes own;
  if (!XGetWindowAttributes(display, window, &own)) return 2;
  if (own.map_state != IsViewable) {
    std::printf("not shown\n");
    return 1;
  }
  const Window holder = TopLevelHolder(display, window);
  XWindowAttributes ours;
  if (holder == None || !XGetWindowAttributes(display, holder, &ours)) return 2;
  const ScreenBox box = BoxOf(ours);
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 2;
  int above = 0;
  bool found = false;
  for (unsigned int i = count; i-- > 0 && !found;) {  // top first
    if (children[i] == holder) {
      found = true;
      continue;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, children[i], &attributes)) continue;
    if (attributes.map_state != IsViewable || attributes.c_class != InputOutput) continue;
    if (Overlap(box, BoxOf(attributes))) ++above;
  }
  if (children != nullptr) XFree(children);
  if (!found) return 1;
  std::printf("%d\n", above);
  return 0;
}

int OuterCorner(Display* display, Window window) {
  const Window holder = TopLevelHolder(display, window);
  XWindowAttributes attributes;
  if (holder == None || !XGetWindowAttributes(display, holder, &attributes)) return 1;
  std::printf("%d %d\n", attributes.x, attributes.y);
  return 0;
}

int Drawn(Display* display, Window window, int seconds) {
  int eventBase = 0;
  int errorBase = 0;
  if (!XDamageQueryExtension(display, &eventBase, &errorBase)) return 2;
  const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
  XSync(display, False);
  std::printf("watching\n");
  std::fflush(stdout);
  const int fd = ConnectionNumber(display);
  timeval left{seconds, 0};
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == eventBase + XDamageNotify) {
        XDamageDestroy(display, damage);
        std::printf("drawn\n");
        return 0;
      }
    }
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    // Linux counts the time left down in `left`.
    const int ready = select(fd + 1, &readable, nullptr, nullptr, &left);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
  }
  XDamageDestroy(display, damage);
  std::printf("not drawn\n");
  return 1;
}

int Move(Display* display, int x, int y) {
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) return 2;
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XSync(display, False);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: x_probe close|cursor-hidden|property-hex|cover|windows-above|"
                 "outer-corner|drawn|move\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x_probe: no display\n");
    return 2;
  }
  const std::string command = argv[1];
  int result = 2;
  if (command == "close" && argc == 3) {
    result = Close(display, ParseWindow(argv[2]));
  } else if (command == "cursor-hidden" && argc == 2) {
    result = CursorHidden(display);
  } else if (command == "property-hex" && argc == 4) {
    result = PropertyHex(display, ParseWindow(argv[2]), argv[3]);
  } else if (command == "cover" && argc == 6) {
    result = Cover(display, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                   std::atoi(argv[5]));
  } else if (command == "windows-above" && argc == 3) {
    result = WindowsAbove(display, ParseWindow(argv[2]));
  } else if (command == "outer-corner" && argc == 3) {
    result = OuterCorner(display, ParseWindow(argv[2]));
  } else if (command == "drawn" && argc == 4) {
    result = Drawn(display, ParseWindow(argv[2]), std::atoi(argv[3]));
  } else if (command == "move" && argc == 4) {
    result = Move(display, std::atoi(argv[2]), std::atoi(argv[3]));
  }
  XCloseDisplay(display);
  return result;
}
