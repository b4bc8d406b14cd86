// Benchmarks: the micro figures (Google Benchmark), all in one process on the program's own
// display and scene: the scene's Paint against a memcpy of the back plane's bytes, the clear and
// the present, colour-key blits with and without run-length acceleration, and the loads of the
// scene's images. The drawing is timed on a plane of the back plane's size that draws at once
// (the back plane itself only lists the drawing and draws what changed at the present); the
// display's own frame is timed as the main loop runs it, unchanged and with the hand moved.
//
//   mekuri_bench_micro [Google Benchmark flags, e.g. --benchmark_min_time=0.01]
//
// Run in a folder that holds the program's Resource/, under X11. After the benchmarks' own table
// come the figures (see figure_report.h).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_backend.h"
#include "bench/bench_session.h"
#include "bench/corner_points.h"
#include "bench/drag_script.h"
#include "bench/figure_report.h"
#include "kit/draw/blit_params.h"
#include "kit/draw/plane.h"
#include "kit/draw/surface_info.h"
#include "scene/mekuri_scene.h"
#include "shell/config_settings.h"

namespace {

// CPU time per iteration of each benchmark, in ns, by name.
class CFigureCollector final : public benchmark::ConsoleReporter {
 public:
  // A plain table: no colour codes before the figure lines.
  CFigureCollector() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const double toNs = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      CpuNs[run.benchmark_name()] = run.GetAdjustedCPUTime() * toNs;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> CpuNs;
};

// A checksum of the pixels that sees their order.
uint64_t PixelChecksum(const std::vector<uint32_t>& pixels) {
  uint64_t sum = 14695981039346656037u;
  for (const uint32_t pixel : pixels) sum = (sum ^ pixel) * 1099511628211u;
  return sum;
}

// Pixels that differ between two planes of the same size.
uint64_t DifferingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  uint64_t count = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) count += a[i] != b[i] ? 1 : 0;
  return count + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

std::vector<uint32_t> Pixels(const CFastPlane& plane) {
  std::vector<uint32_t> pixels;
  for (int32_t y = 0; y < plane.GetHeight(); ++y) {
    for (int32_t x = 0; x < plane.GetWidth(); ++x) {
      pixels.push_back(plane.SurfaceOf()->GetPixel(x, y));
    }
  }
  return pixels;
}

// The scene drawn whole onto `canvas`, after a clear, as the draw pass draws it.
void DrawScene(CMekuriFrame& frame, CFastPlane& canvas) {
  canvas.FillPlane(nullptr);
  CRefPtr<CFastPlane> target(&canvas, false);
  frame.SceneStack.RunDrawPass(&target);
}

std::vector<uint32_t> DrawnPicture(CMekuriFrame& frame, CFastPlane& canvas) {
  DrawScene(frame, canvas);
  return Pixels(canvas);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);

  CBenchBackend backend;
  CBenchSession session(0);
  if (!session.IsUp()) {
    ReportNote("micro: the program's window could not be made");
    return 1;
  }
  CMekuriFrame& frame = session.Frame();
  CPlane canvasPlane;
  CFastPlane& back = *canvasPlane;
  back.CreateBlank(frame.Display->GetBackPlane()->GetWidth(),
                   frame.Display->GetBackPlane()->GetHeight());
  const bool rleDefault = IsColorKeyRleEnabled();

  // Into the middle of a drag: the sheet half peeled, the grabbing hand and the second hand shown.
  CDragScript drag(ReadCornerPoints());
  backend.SetPassHook([&](uint64_t pass) { drag.Step(backend, pass); });
  const uint64_t midDrag = drag.RoundLength() + 31 + 9 * 8;
  while (backend.Passes() < midDrag) session.RunProgramPass();
  backend.SetPassHook(nullptr);
  const bool hasScene = frame.SceneStack.TopScene() != nullptr;
  if (!hasScene) ReportNote("micro: the scene maker made no scene; Paint draws nothing");

  // The same picture with and without run-length acceleration.
  SetColorKeyRleEnabled(false);
  const std::vector<uint32_t> plainPicture = DrawnPicture(frame, back);
  SetColorKeyRleEnabled(true);
  const std::vector<uint32_t> rlePicture = DrawnPicture(frame, back);
  // And the display's frame of the same state, drawn from what changed since its previous one.
  frame.Display->GetBackPlane()->FillPlane(nullptr);
  frame.SceneDrawer.DrawFrame();
  frame.Display->PresentBackPlane(nullptr, true);
  const std::vector<uint32_t> shownPicture = Pixels(*frame.Display->GetBackPlane());
  SetColorKeyRleEnabled(rleDefault);

  const size_t planeBytes =
      static_cast<size_t>(back.GetWidth()) * static_cast<size_t>(back.GetHeight()) * 4;
  std::vector<uint8_t> from(planeBytes, 0x5A);
  std::vector<uint8_t> to(planeBytes, 0);

  CPlane sprite;
  sprite->LoadImageFile("Resource/Cloth.bmp");
  BlitParams spriteParams;
  spriteParams.Position = KitPoint{126, 82};
  spriteParams.SourceRect = KitRect{0, 0, 388, 316};

  CPlane base;
  base->LoadImageFile("Resource/Demo_Base.bmp");
  BlitParams baseParams;
  baseParams.Position = KitPoint{0, 0};
  benchmark::RegisterBenchmark("copy blit of the base picture", [&](benchmark::State& state) {
    for (auto _ : state) back.BlitFrom(kBlitCopy, base->SurfaceOf(), baseParams, nullptr);
  });

  benchmark::RegisterBenchmark("memcpy of the back plane's bytes", [&](benchmark::State& state) {
    for (auto _ : state) {
      std::memcpy(to.data(), from.data(), planeBytes);
      benchmark::DoNotOptimize(to.data());
      benchmark::ClobberMemory();
    }
  });
  for (const bool rle : {false, true}) {
    const std::string suffix = rle ? " (RLE)" : " (plain)";
    benchmark::RegisterBenchmark(("scene Paint, mid-drag" + suffix).c_str(),
                                 [&, rle](benchmark::State& state) {
                                   SetColorKeyRleEnabled(rle);
                                   for (auto _ : state) DrawScene(frame, back);
                                   SetColorKeyRleEnabled(rleDefault);
                                 });
    benchmark::RegisterBenchmark(("colour-key blit of a 388x316 sheet frame" + suffix).c_str(),
                                 [&, rle](benchmark::State& state) {
                                   SetColorKeyRleEnabled(rle);
                                   for (auto _ : state) {
                                     back.BlitFrom(kBlitColorKey, sprite->SurfaceOf(),
                                                   spriteParams, nullptr);
                                   }
                                   SetColorKeyRleEnabled(rleDefault);
                                 });
  }
  // A clear of the whole plane waits for the next use of its pixels; reading one carries it out.
  benchmark::RegisterBenchmark("clear of the back plane", [&](benchmark::State& state) {
    for (auto _ : state) {
      back.FillPlane(nullptr);
      benchmark::DoNotOptimize(back.SurfaceOf()->GetPixel(0, 0));
    }
  });
  // The display's frame as the main loop draws it: the clear, the scene, the present.
  CFastPlane& display = *frame.Display->GetBackPlane();
  benchmark::RegisterBenchmark("display frame, unchanged", [&](benchmark::State& state) {
    for (auto _ : state) {
      display.FillPlane(nullptr);
      frame.SceneDrawer.DrawFrame();
      frame.Display->PresentBackPlane(nullptr, true);
    }
  });
  auto* scene = dynamic_cast<CMekuriScene*>(frame.SceneStack.TopScene());
  benchmark::RegisterBenchmark("display frame, the hand moved", [&](benchmark::State& state) {
    int32_t step = 0;
    for (auto _ : state) {
      if (scene != nullptr) scene->MouseX += (++step % 2 == 0) ? 3 : -3;
      display.FillPlane(nullptr);
      frame.SceneDrawer.DrawFrame();
      frame.Display->PresentBackPlane(nullptr, true);
    }
  });

  // The scene's five images, each read and decoded into a plane of its own as the scene's start
  // does (the settings store holds the scene's settings by now).
  const std::vector<std::string> images = {
      "Resource/Demo_Base.bmp", GetConfigString("LcName", ""), GetConfigString("UsName", ""),
      GetConfigString("FaceName", ""), "Resource/Cur_Get.bmp"};
  benchmark::RegisterBenchmark("load of the scene's five images", [&](benchmark::State& state) {
    for (auto _ : state) {
      for (const std::string& name : images) {
        CPlane plane;
        benchmark::DoNotOptimize(plane->LoadImageFile(name));
      }
    }
  });
  benchmark::RegisterBenchmark("load of the sheet strip", [&](benchmark::State& state) {
    for (auto _ : state) {
      CPlane plane;
      benchmark::DoNotOptimize(plane->LoadImageFile(images[2]));
    }
  });

  CFigureCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();

  const auto cpu = [&](const std::string& name) {
    const auto found = collector.CpuNs.find(name);
    return found == collector.CpuNs.end() ? 0.0 : found->second;
  };
  const double copy = cpu("memcpy of the back plane's bytes");
  const std::string kitSuffix = rleDefault ? " (RLE)" : " (plain)";
  const std::string otherSuffix = rleDefault ? " (plain)" : " (RLE)";
  if (copy > 0) {
    ReportFigure("2", "Paint / memcpy of the back plane" + kitSuffix,
                 cpu("scene Paint, mid-drag" + kitSuffix) / copy, "x", TargetKind::AtMost, 3.0);
    ReportInfo("2", "Paint / memcpy of the back plane" + otherSuffix,
               cpu("scene Paint, mid-drag" + otherSuffix) / copy, "x");
  }
  ReportInfo("2", "memcpy of the back plane's bytes", copy / 1e3, "us");
  ReportInfo("2", "scene Paint, mid-drag (plain)", cpu("scene Paint, mid-drag (plain)") / 1e3, "us");
  ReportInfo("2", "scene Paint, mid-drag (RLE)", cpu("scene Paint, mid-drag (RLE)") / 1e3, "us");
  ReportInfo("2", "copy blit of the base picture (640x480)",
             cpu("copy blit of the base picture") / 1e3, "us");
  ReportInfo("1", "clear of the back plane", cpu("clear of the back plane") / 1e3, "us");
  ReportInfo("1", "display frame, unchanged: clear, Paint, present (CPU)",
             cpu("display frame, unchanged") / 1e3, "us");
  ReportInfo("1", "display frame, the hand moved: clear, Paint, present (CPU)",
             cpu("display frame, the hand moved") / 1e3, "us");
  ReportInfo("1", "colour-key blit 388x316 (plain)",
             cpu("colour-key blit of a 388x316 sheet frame (plain)") / 1e3, "us");
  ReportInfo("1", "colour-key blit 388x316 (RLE)",
             cpu("colour-key blit of a 388x316 sheet frame (RLE)") / 1e3, "us");
  ReportInfo("4", "load of the scene's five images (read and decoded)",
             cpu("load of the scene's five images") / 1e6, "ms");
  ReportInfo("4", "load of the sheet strip, " + images[2], cpu("load of the sheet strip") / 1e6,
             "ms");
  ReportFigure("2", "pixels that differ between plain and RLE drawing",
               static_cast<double>(DifferingPixels(plainPicture, rlePicture)), "pixels",
               TargetKind::AtMost, 0);
  ReportFigure("2", "pixels that differ between the display's frame and the scene drawn whole",
               static_cast<double>(DifferingPixels(shownPicture, rlePicture)), "pixels",
               TargetKind::AtMost, 0);
  ReportNote("micro: checksum of the mid-drag picture " + std::to_string(PixelChecksum(plainPicture)) +
             (hasScene ? "" : " (no scene)"));
  return 0;
}
