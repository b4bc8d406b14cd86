// Benchmarks: how much of the window each frame changes, in each pointer state.
//
//   mekuri_bench_changes --state idle|hover|drag [--frames N] [--warm-up N]
//
// Runs the program itself in this process at its configured rate, with the real SDL backend and
// the state's pointer path (pointer_paths.h) as scripted input from pass N of --warm-up on (the
// scene's start lies before it). At the start of every pass it reads the window's pixels from
// the X server, as the previous pass left them, and compares them with the pass before: so each
// frame is counted as identical to the one before it or as a change of so many pixels within such
// a bounding box, whatever the kit drew or sent to get there. Run in a folder that holds the
// program's Resource/; needs DISPLAY.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_backend.h"
#include "bench/command_options.h"
#include "bench/corner_points.h"
#include "bench/figure_report.h"
#include "bench/pointer_paths.h"
#include "bench/program_module.h"
#include "bench/sample_stats.h"
#include "bench/state_script.h"
#include "bench/window_grabber.h"
#include "kit/process/win_main.h"
#include "kit/settings/key_value_store.h"

namespace {

uint64_t Area(const KitRect& r) {
  return static_cast<uint64_t>(r.right - r.left) * static_cast<uint64_t>(r.bottom - r.top);
}

std::string Describe(uint64_t frame, const PixelChange& change) {
  char text[128];
  std::snprintf(text, sizeof text,
                "frame %llu: %llu pixels (%llu in changed tiles) in %dx%d at (%d, %d)",
                static_cast<unsigned long long>(frame),
                static_cast<unsigned long long>(change.pixels),
                static_cast<unsigned long long>(change.tilePixels),
                change.bounds.right - change.bounds.left, change.bounds.bottom - change.bounds.top,
                change.bounds.left, change.bounds.top);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  PointerState state = PointerState::Idle;
  if (!PointerStateFromName(StringOption(argc, argv, "--state", ""), state)) {
    std::fprintf(stderr, "usage: %s --state idle|hover|drag [--frames N] [--warm-up N]\n",
                 argv[0]);
    return 2;
  }
  const uint64_t frames = std::strtoull(StringOption(argc, argv, "--frames", "900"), nullptr, 10);
  const uint64_t warmUp = std::strtoull(StringOption(argc, argv, "--warm-up", "30"), nullptr, 10);
  CKeyValueStore config;
  config.ReadSettingsFile("Resource/config.ini");
  const KitSize client{config.LookupNumber("size_x", 640), config.LookupNumber("size_y", 480)};
  const int32_t rate = config.LookupNumber("FPS", 60);

  CWindowGrabber grabber;
  if (!grabber.IsUp()) {
    ReportNote("changes: no X display");
    return 1;
  }
  CBenchBackend backend;
  const CPointerPath path(state, ReadCornerPoints(), client);
  CStateScript script(path, warmUp);
  std::vector<PixelChange> changes;
  changes.reserve(frames);
  uint64_t unreadable = 0;
  uint64_t presentsAtStart = 0;
  uint64_t presentsAtEnd = 0;
  backend.SetPassHook([&](uint64_t pass) {
    // The frame that pass - 1 left in the window, against the one of pass - 2.
    if (pass >= warmUp && pass <= warmUp + frames) {
      PixelChange change;
      if (!grabber.Grab(backend.GetClientOrigin(backend.Window()), client, change)) ++unreadable;
      if (pass > warmUp) changes.push_back(change);
    }
    if (pass == warmUp) presentsAtStart = backend.Presents();
    if (pass == warmUp + frames) {
      presentsAtEnd = backend.Presents();
      backend.RequestClose();
    }
    script.Step(backend, pass);
  });
  char commandLine[] = "";
  const int status = WinMain(ProgramModule(), nullptr, commandLine, SW_SHOWDEFAULT);
  if (changes.size() < frames || unreadable != 0) {
    ReportNote("changes: " + std::to_string(changes.size()) + " frames compared of " +
               std::to_string(frames) + ", " + std::to_string(unreadable) +
               " readings failed; exit status " + std::to_string(status));
    return 1;
  }

  const double windowPixels = static_cast<double>(client.width) * client.height;
  uint64_t identical = 0;
  std::vector<double> changedShare;   // per frame, of the window
  std::vector<double> boundsShare;
  std::vector<double> tileShare;
  std::vector<double> changedOnly;    // per changed frame
  std::vector<std::string> described;
  for (size_t i = 0; i < changes.size(); ++i) {
    const PixelChange& change = changes[i];
    const double share = static_cast<double>(change.pixels) / windowPixels * 100.0;
    const double bounds = change.pixels == 0
                              ? 0.0
                              : static_cast<double>(Area(change.bounds)) / windowPixels * 100.0;
    changedShare.push_back(share);
    boundsShare.push_back(bounds);
    tileShare.push_back(static_cast<double>(change.tilePixels) / windowPixels * 100.0);
    if (change.pixels == 0) {
      ++identical;
    } else {
      changedOnly.push_back(share);
      if (described.size() < 20) described.push_back(Describe(warmUp + i, change));
    }
  }
  // The frames with the largest box around their changes, for a look at what changed.
  std::vector<size_t> largest;
  for (size_t i = 0; i < changes.size(); ++i) {
    if (changes[i].pixels == 0) continue;
    largest.push_back(i);
    std::sort(largest.begin(), largest.end(), [&](size_t a, size_t b) {
      return Area(changes[a].bounds) > Area(changes[b].bounds);
    });
    if (largest.size() > 3) largest.pop_back();
  }
  const auto mean = [](const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) sum += value;
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
  };
  const std::string name = PointerStateName(state);
  const double seconds = static_cast<double>(frames) / (rate > 0 ? rate : 60);
  ReportNote("changes, " + name + ": " + std::to_string(frames) + " frames (" +
             std::to_string(seconds) + " s), " + std::to_string(identical) +
             " identical to the one before, " + std::to_string(presentsAtEnd - presentsAtStart) +
             " presents; exit status " + std::to_string(status));
  if (state == PointerState::Idle) {
    for (const std::string& line : described) ReportNote("changes, idle: " + line);
  }
  for (size_t i : largest) {
    ReportNote("changes, " + name + ", a largest box: " + Describe(warmUp + i, changes[i]));
  }
  ReportInfo("8", name + ": frames identical to the one before", static_cast<double>(identical),
             "of " + std::to_string(frames));
  ReportInfo("8", name + ": frames identical to the one before, per second",
             static_cast<double>(identical) / seconds, "frames");
  ReportInfo("8", name + ": frames presented, per second",
             static_cast<double>(presentsAtEnd - presentsAtStart) / seconds, "frames");
  ReportInfo("8", name + ": pixels changed per frame, mean", mean(changedShare), "% of window");
  ReportInfo("8", name + ": pixels changed per changed frame, mean", mean(changedOnly),
             "% of window");
  ReportInfo("8", name + ": pixels changed in a frame, most", Maximum(changedShare),
             "% of window");
  ReportInfo("8", name + ": " + std::to_string(kChangeTile) + "-pixel tiles changed per frame, mean",
             mean(tileShare), "% of window");
  ReportInfo("8", name + ": " + std::to_string(kChangeTile) + "-pixel tiles changed in a frame, most",
             Maximum(tileShare), "% of window");
  ReportInfo("8", name + ": box around the changes per frame, mean", mean(boundsShare),
             "% of window");
  ReportInfo("8", name + ": box around the changes in a frame, most", Maximum(boundsShare),
             "% of window");
  return status;
}
