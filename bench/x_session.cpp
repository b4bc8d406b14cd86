// Benchmarks: the side-by-side bench's X connection.
#include "bench/x_session.h"

#include <X11/extensions/XTest.h>

#include "bench/monotonic_time.h"
#include "bench/x_events.h"

namespace {

// A window may vanish between its map event and the questions about it.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

// Each early return leaves damage_ at 0, which IsUp reports as not up; the destructor still closes
// a display that did open.
CXSession::CXSession() {
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) return;
  // Xlib's default handler ends the process on a protocol error. The replacement applies to every
  // connection in the process, not just this one.
  XSetErrorHandler(IgnoreXError);
  root_ = DefaultRootWindow(display_);
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) return;
  if (!XDamageQueryExtension(display_, &damageEventBase_, &error)) return;
  XSelectInput(display_, root_, SubstructureNotifyMask);
  damage_ = XDamageCreate(display_, root_, XDamageReportRawRectangles);
  // The round trip puts the event selection and the damage object in force before the caller can
  // start a program whose map or first drawing would otherwise be missed.
  XSync(display_, False);
}

CXSession::~CXSession() {
  if (display_ == nullptr) return;
  if (damage_ != 0) XDamageDestroy(display_, damage_);
  XCloseDisplay(display_);
}

void CXSession::Handle(const XEvent& event) {
  // The server assigns extension event numbers at run time, so the type is compared with the base
  // the constructor queried.
  if (event.type == damageEventBase_ + XDamageNotify) {
    const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
    if (tally_.rectangles == 0) tally_.firstNs = MonotonicNowNs();
    ++tally_.rectangles;
    // Width and height are 16-bit and would multiply as int; 65535 x 65535 overflows that, hence
    // the widening first.
    tally_.pixels += static_cast<uint64_t>(notify.area.width) * notify.area.height;
  }
}

void CXSession::Drain() {
  // Brings in events the server has already generated; without it they could arrive after the loop
  // and count in the next tally.
  XSync(display_, False);
  XEvent event;
  while (XPending(display_) != 0) XNextEvent(display_, &event);
  tally_ = DamageTally{};
}

DamageTally CXSession::TakeTally() {
  XEvent event;
  // No round trip here, unlike Drain: a drawing not yet delivered falls into the next tally.
  while (XPending(display_) != 0) {
    XNextEvent(display_, &event);
    Handle(event);
  }
  const DamageTally taken = tally_;
  tally_ = DamageTally{};
  return taken;
}

Window CXSession::WaitForMappedWindow(uint64_t deadlineNs) {
  // The drawings seen while waiting count towards the first one.
  return ::WaitForMappedWindow(display_, deadlineNs, nullptr,
                               [this](const XEvent& event) { Handle(event); });
}

uint64_t CXSession::WaitForFirstDrawing(uint64_t deadlineNs) {
  XEvent event;
  // Returns at once if the tally already holds a drawing, so Drain comes first when timing a new
  // one. Other events leave the count at 0 and the wait goes on to the same deadline.
  while (tally_.rectangles == 0 && NextEvent(display_, event, deadlineNs)) {
    Handle(event);
  }
  return tally_.firstNs;
}

KitPoint CXSession::ClientOrigin(Window window) {
  int x = 0;
  int y = 0;
  Window child = 0;
  XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
  return {x, y};
}

KitSize CXSession::ClientSize(Window window) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display_, window, &attributes) == 0) return {};
  return {attributes.width, attributes.height};
}

void CXSession::FocusWindow(Window window) {
  XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  XSync(display_, False);
}

void CXSession::MovePointer(KitPoint origin, KitPoint at) {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), origin.x + at.x, origin.y + at.y,
                       CurrentTime);
  XFlush(display_);
}

void CXSession::SetLeftButton(bool held) {
  XTestFakeButtonEvent(display_, 1, held ? True : False, CurrentTime);
  XFlush(display_);
}
