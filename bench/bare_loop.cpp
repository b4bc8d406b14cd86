// Benchmarks: the bare loop, a program that does nothing but fill its window and present it, at
// the program's frame rate and client size, for the side-by-side bench to measure the program
// against.
//
//   mekuri_bench_bare        (run in a folder that holds the program's Resource/)
//
// It reads size_x, size_y and FPS from "Resource/config.ini" (640 x 480 at 60 when missing),
// opens a window of that client size, centred like the program's, with the system cursor hidden
// like the program's, and then, once per frame: takes every pending event, waits for the frame
// time, fills the window's own pixel buffer with black and presents it whole. It goes through the
// kit's platform backend, frame-rate timer and pixel fill as the program does, so the two differ
// only in what the program adds to a frame. SIGTERM, SIGINT or the close box end it with
// status 0.
#include <csignal>
#include <cstdio>

#include "kit/platform/pixel_store.h"
#include "kit/platform/platform_backend.h"
#include "kit/settings/key_value_store.h"
#include "kit/time/frame_rate_timer.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void RequestStop(int) { g_stop = 1; }

int32_t PositiveOr(int32_t value, int32_t fallback) { return value > 0 ? value : fallback; }

}  // namespace

int main() {
  CKeyValueStore config;
  config.ReadSettingsFile("Resource/config.ini");
  const KitSize client{PositiveOr(config.LookupNumber("size_x", 0), 640),
                       PositiveOr(config.LookupNumber("size_y", 0), 480)};
  const int32_t rate = config.LookupNumber("FPS", 60);

  struct sigaction stop {};
  stop.sa_handler = RequestStop;
  sigaction(SIGTERM, &stop, nullptr);
  sigaction(SIGINT, &stop, nullptr);

  IPlatformBackend& backend = GetPlatformBackend();
  if (!backend.StartVideo("MekuriBareLoop")) return 1;
  backend.SetSystemCursorVisible(false);
  PlatformWindowSpec spec;
  spec.captionUtf8 = "bare loop";
  spec.client = client;
  const PlatformWindowId window = backend.CreateHiddenWindow(spec);
  if (window == 0) {
    backend.StopVideo();
    return 1;
  }
  const KitSize screen = backend.GetScreenSize();
  const KitPoint topLeft{(screen.width - client.width) / 2, (screen.height - client.height) / 2};
  backend.PlaceAndShowWindow(window, &topLeft, client);

  CFrameRateTimer timer;
  timer.SetFrameRate(static_cast<uint32_t>(rate));
  {
    CPixelStore pixels;
    while (g_stop == 0) {
      PlatformEvent event;
      while (backend.PollEvent(event)) {
        if (event.kind == PlatformEventKind::CloseRequest) g_stop = 1;
      }
      timer.WaitForNextFrame();
      if (backend.LendWindowPixels(window, client, pixels) == WindowPixels::Unavailable) {
        std::fprintf(stderr, "bare loop: the window lends no pixel buffer\n");
        break;
      }
      const KitRect whole{0, 0, client.width, client.height};
      FillPixels(pixels, whole, 0);
      backend.PresentPixels(window, pixels, &whole, 1);
    }
  }
  backend.DestroyWindow(window);
  backend.StopVideo();
  return 0;
}
