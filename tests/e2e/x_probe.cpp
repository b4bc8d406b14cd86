// Test support: a small X11 client for the end-to-end tests, for what xdotool, xprop and
// xwininfo cannot do.
//
//   x_probe close WINDOW            sends WM_DELETE_WINDOW, as a window manager's close box does
//   x_probe cursor-hidden           exit 0 when the cursor shown at the pointer is blank
//   x_probe property-hex WINDOW NAME  the bytes of a window property, in hex
//   x_probe cover X Y W H           maps a plain window there and keeps it until killed
//   x_probe stacking-index WINDOW   the window's place among the root's mapped children
//                                   (0: top); it may sit inside a frame of its own
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <unistd.h>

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
  XMapRaised(display, window);
  XSync(display, False);
  std::printf("0x%lx\n", window);
  std::fflush(stdout);
  for (;;) pause();
}

int StackingIndex(Display* display, Window window) {
  // The root's child that holds `window` (the window itself without a window manager).
  Window holder = window;
  for (;;) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, holder, &root, &parent, &children, &count)) return 2;
    if (children != nullptr) XFree(children);
    if (parent == root) break;
    holder = parent;
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 2;
  int index = 0;
  int found = -1;
  for (unsigned int i = count; i-- > 0;) {  // top first
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, children[i], &attributes)) continue;
    if (attributes.map_state != IsViewable) continue;
    if (children[i] == holder) found = index;
    ++index;
  }
  if (children != nullptr) XFree(children);
  std::printf("%d\n", found);
  return found >= 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: x_probe close|cursor-hidden|property-hex|cover|stacking-index\n");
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
  } else if (command == "stacking-index" && argc == 3) {
    result = StackingIndex(display, ParseWindow(argv[2]));
  }
  XCloseDisplay(display);
  return result;
}
