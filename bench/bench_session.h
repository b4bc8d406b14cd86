// Benchmarks: CBenchSession, the program's frame with its scene, run pass by pass by the bench.
//
// Built on the calling thread, which becomes the application thread: the start-up object, the
// settings of "Resource/config.ini" (found in the current directory), the program's application
// object with its window, and a CMekuriFrame set up as its MainLoop sets itself up (display size,
// frame rate, scene maker, scene 0, scene drawer). Only the frame rate is the bench's. The passes
// make the same calls in the same order as MainLoop's passes, on the same objects, so the bench
// can time them one by one and put a bare loop beside them on the same display.
#pragma once

#include <cstdint>
#include <memory>

#include "kit/process/app_startup.h"
#include "shell/mekuri_app.h"
#include "shell/mekuri_frame.h"

// CPU time of each step of a pass, in ns of the calling thread's CPU clock, summed over passes.
struct PassSteps {
  enum Step { Pump, WaitAndKeys, Update, Clear, Draw, Present, StepCount };
  static const char* Name(int step);
  uint64_t cpuNs[StepCount] = {};
  uint64_t passes = 0;
};

class CBenchSession {
 public:
  // `framesPerSecond` 0: unpaced.
  explicit CBenchSession(uint32_t framesPerSecond);
  ~CBenchSession();
  CBenchSession(const CBenchSession&) = delete;
  CBenchSession& operator=(const CBenchSession&) = delete;

  // True when the window and the frame are up.
  bool IsUp() const { return frame_ != nullptr; }

  // One pass of the program's loop: pump, frame wait, keyboard and Esc, update pass, and unless
  // the frame is late: clear, scene drawing, present. False once the pump reports a stop.
  bool RunProgramPass();
  // The same pass, with the CPU time of each step added to `steps`.
  bool RunProgramPass(PassSteps& steps);

  // One pass of a bare loop on the same window: fill the back plane black and present it whole,
  // straight through the platform (the display would send nothing for an unchanged frame). The
  // display then knows nothing of its pixels: its next frame is drawn and presented whole.
  void RunBarePass();

  CMekuriFrame& Frame() { return *frame_; }

 private:
  std::unique_ptr<CAppStartup> startup_;
  std::unique_ptr<CMekuriApp> app_;
  std::unique_ptr<CMekuriFrame> frame_;
};
