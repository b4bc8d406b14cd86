// Game kit: tests of CFrameRecorder, the back plane's memory of what it drew. A plane that records
// must end every frame with the pixels of a plane that draws at once, and the rectangles it says
// changed must hold every pixel that changed; whatever reads its pixels in between must see what
// drawing at once would have left.
#include "kit/draw/frame_recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "kit/draw/fast_plane.h"
#include "support/pixel_picture.h"

namespace {

BlitParams At(int32_t x, int32_t y) {
  BlitParams p;
  p.Position = KitPoint{x, y};
  return p;
}

// A plane that records its drawing, a plane that draws at once, and what a window shows of the
// recording one when it is shown only the rectangles that changed.
class CTwinTargets {
 public:
  static constexpr int32_t kWidth = 24;
  static constexpr int32_t kHeight = 16;

  CTwinTargets() {
    recorded.CreateBlank(kWidth, kHeight);
    immediate.CreateBlank(kWidth, kHeight);
    recorder = std::make_unique<CFrameRecorder>(*recorded.SurfaceOf());
    screen.assign(static_cast<size_t>(kWidth * kHeight), 0);
  }

  // Both planes, in turn.
  template <class Step>
  void Both(const Step& step) {
    step(recorded);
    step(immediate);
  }

  // Ends the frame; what changed is copied to the screen.
  void EndFrame() {
    recorder->EndFrame(changed);
    for (const KitRect& rect : changed.Rects()) {
      for (int32_t y = rect.top; y < rect.bottom; ++y)
        for (int32_t x = rect.left; x < rect.right; ++x) screen[Index(x, y)] = Recorded(x, y);
    }
  }

  uint32_t Recorded(int32_t x, int32_t y) const { return recorded.SurfaceOf()->GetPixel(x, y); }
  uint32_t Immediate(int32_t x, int32_t y) const {
    return immediate.SurfaceOf()->GetPixel(x, y);
  }
  static size_t Index(int32_t x, int32_t y) { return static_cast<size_t>(y * kWidth + x); }

  // Pixels where the screen, or the recording plane, differs from the plane that drew at once.
  int ScreenMismatches() const {
    int count = 0;
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x) count += screen[Index(x, y)] != Immediate(x, y);
    return count;
  }

  CFastPlane recorded;
  CFastPlane immediate;
  std::unique_ptr<CFrameRecorder> recorder;  // goes before the plane it records
  CDamageRegion changed;
  std::vector<uint32_t> screen;
};

// --- A random program of frames, each a small change of the one before ---

struct Op {
  enum Kind {
    Fill,          // a part, or the whole plane
    Copy,
    ColorKey,
    SelfCopy,      // from the target onto itself
    Stretch,
    SetPixel,      // on the target
    ReadPixel,     // of the target: both planes must agree
    WriteSource,   // a pixel of a source
    RemakeSource,  // a source made anew (new memory)
    DropSource,    // a source destroyed and made anew
  };
  Kind kind = Fill;
  int source = 0;
  KitPoint at;
  std::optional<KitRect> from;
  std::optional<KitRect> rect;
  uint32_t colour = 0;
};

constexpr int kSources = 3;
constexpr uint32_t kKey = 0x00FF00FF;

class CProgram {
 public:
  explicit CProgram(uint32_t seed) : random_(seed) {
    for (int i = 0; i < kSources; ++i) MakeSource(i);
  }

  // The next frame's ops: mostly the last frame's, with one small change or none.
  const std::vector<Op>& NextFrame() {
    const int roll = Roll(100);
    if (frame_.empty() || roll < 8) {
      frame_.clear();
      frame_.push_back(Op());  // the main loop's clear
      for (int n = Roll(6); n > 0; --n) frame_.push_back(RandomOp());
    } else if (roll < 40) {
      // unchanged
    } else if (roll < 75) {
      Op& op = frame_[static_cast<size_t>(Roll(static_cast<int>(frame_.size())))];
      op.at = KitPoint{op.at.x + Roll(7) - 3, op.at.y + Roll(7) - 3};
    } else if (roll < 88) {
      frame_.insert(frame_.begin() + Roll(static_cast<int>(frame_.size()) + 1), RandomOp());
    } else if (frame_.size() > 1) {
      frame_.erase(frame_.begin() + Roll(static_cast<int>(frame_.size())));
    }
    // Now and then something that is not a plain fill or blit, mid-frame, this frame only.
    shown_ = frame_;
    if (Roll(100) < 15) {
      shown_.insert(shown_.begin() + Roll(static_cast<int>(shown_.size()) + 1), RareOp());
    }
    return shown_;
  }

  void Apply(const Op& op, CTwinTargets& twins) {
    CFastPlane& source = *sources_[static_cast<size_t>(op.source)];
    switch (op.kind) {
      case Op::Fill:
        twins.Both([&](CFastPlane& t) { t.FillPlane(op.rect ? &*op.rect : nullptr); });
        break;
      case Op::Copy:
      case Op::ColorKey: {
        BlitParams p = At(op.at.x, op.at.y);
        p.SourceRect = op.from;
        const int kind = op.kind == Op::Copy ? kBlitCopy : kBlitColorKey;
        twins.Both([&](CFastPlane& t) { t.BlitFrom(kind, source.SurfaceOf(), p, nullptr); });
        break;
      }
      case Op::SelfCopy:
        twins.Both([&](CFastPlane& t) {
          BlitParams p = At(op.at.x, op.at.y);
          p.SourceRect = KitRect{0, 0, 6, 5};
          t.BlitFrom(kBlitCopy, t.SurfaceOf(), p, nullptr);
        });
        break;
      case Op::Stretch: {
        BlitParams p = At(op.at.x, op.at.y);
        p.DestSize = KitSize{9, 7};
        twins.Both(
            [&](CFastPlane& t) { t.BlitFrom(kBlitColorKey, source.SurfaceOf(), p, nullptr); });
        break;
      }
      case Op::SetPixel:
        twins.Both([&](CFastPlane& t) { t.SurfaceOf()->SetPixel(op.at.x, op.at.y, op.colour); });
        break;
      case Op::ReadPixel:
        EXPECT_EQ(twins.Immediate(op.at.x, op.at.y), twins.Recorded(op.at.x, op.at.y))
            << "a read in the middle of a frame";
        break;
      case Op::WriteSource:
        source.SurfaceOf()->SetPixel(op.at.x, op.at.y, op.colour);
        break;
      case Op::RemakeSource:
        MakeSource(op.source);
        break;
      case Op::DropSource:
        sources_[static_cast<size_t>(op.source)].reset();
        MakeSource(op.source);
        break;
    }
  }

 private:
  int Roll(int below) { return static_cast<int>(random_() % static_cast<uint32_t>(below)); }
  uint32_t Colour() { return Roll(3) == 0 ? kKey : (random_() & 0x00FFFFFFu); }

  void MakeSource(int index) {
    auto& slot = sources_[static_cast<size_t>(index)];
    if (slot == nullptr) slot = std::make_unique<CFastPlane>();
    const int32_t width = 3 + Roll(20);
    const int32_t height = 3 + Roll(14);
    slot->CreateBlank(width, height);
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) slot->SurfaceOf()->SetPixel(x, y, Colour());
    slot->SurfaceOf()->SetTransparentColor(kKey);
  }

  KitRect RandomRect() {
    const int32_t left = Roll(30) - 4;
    const int32_t top = Roll(22) - 4;
    return KitRect{left, top, left + Roll(14), top + Roll(10)};
  }

  Op RandomOp() {
    Op op;
    const int roll = Roll(10);
    op.kind = roll < 2 ? Op::Fill : roll < 5 ? Op::Copy : Op::ColorKey;
    op.source = Roll(kSources);
    op.at = KitPoint{Roll(34) - 8, Roll(26) - 8};
    if (op.kind == Op::Fill) {
      op.rect = Roll(4) == 0 ? std::nullopt : std::optional<KitRect>(RandomRect());
    } else if (Roll(2) == 0) {
      op.from = RandomRect();
    }
    return op;
  }

  Op RareOp() {
    Op op;
    const Op::Kind kinds[] = {Op::SelfCopy,    Op::Stretch,      Op::SetPixel,  Op::ReadPixel,
                              Op::WriteSource, Op::RemakeSource, Op::DropSource};
    op.kind = kinds[Roll(7)];
    op.source = Roll(kSources);
    op.at = KitPoint{Roll(CTwinTargets::kWidth), Roll(CTwinTargets::kHeight)};
    op.colour = Colour();
    return op;
  }

  std::mt19937 random_;
  std::array<std::unique_ptr<CFastPlane>, kSources> sources_;
  std::vector<Op> frame_;
  std::vector<Op> shown_;
};

TEST(FrameRecorderTest, EveryFrameEndsAsDrawingAtOnceWouldAndShowsEveryChange) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    CTwinTargets twins;
    CProgram program(seed);
    int mismatchedFrames = 0;
    for (int frame = 0; frame < 300 && mismatchedFrames == 0; ++frame) {
      for (const Op& op : program.NextFrame()) program.Apply(op, twins);
      twins.EndFrame();
      const int mismatches = twins.ScreenMismatches();
      if (mismatches != 0) {
        ++mismatchedFrames;
        ADD_FAILURE() << "frame " << frame << ": " << mismatches << " pixels differ";
      }
    }
  }
}

// --- The rules, one by one, on pictures of letters ---

class FrameRecorderRules : public ::testing::Test {
 public:
  FrameRecorderRules() {
    target.CreateBlank(4, 2);
    source.CreateBlank(2, 1);
    source.SurfaceOf()->SetPixel(0, 0, ColorOfLetter('r'));
    source.SurfaceOf()->SetPixel(1, 0, ColorOfLetter('g'));
  }
  // One frame: the clear, then the source copied at `x`.
  void Frame(int32_t x) {
    target.FillPlane(nullptr);
    target.BlitFrom(kBlitCopy, source.SurfaceOf(), At(x, 0), nullptr);
  }
  // The rectangles that changed, each as {left, top, right, bottom}.
  using Rects = std::vector<std::array<int32_t, 4>>;
  Rects EndFrame() {
    recorder.EndFrame(changed);
    Rects rects;
    for (const KitRect& r : changed.Rects()) rects.push_back({r.left, r.top, r.right, r.bottom});
    return rects;
  }

  CFastPlane target;
  CFrameRecorder recorder{*target.SurfaceOf()};
  CFastPlane source;
  CDamageRegion changed;
};

TEST_F(FrameRecorderRules, OnlyWhatMovedChangesAndAnUnchangedFrameChangesNothing) {
  Frame(0);
  EXPECT_EQ((Rects{{0, 0, 4, 2}}), EndFrame()) << "the first frame: all of it";
  EXPECT_EQ((Picture{"rg..", "...."}), PictureOf(target));
  Frame(0);
  EXPECT_TRUE(EndFrame().empty());
  Frame(2);
  EXPECT_EQ((Rects{{0, 0, 4, 1}}), EndFrame()) << "where it was and where it is";
  EXPECT_EQ((Picture{"..rg", "...."}), PictureOf(target));
  EXPECT_TRUE(EndFrame().empty()) << "a frame without drawing leaves the pixels as they are";
}

TEST_F(FrameRecorderRules, ASourceWrittenAfterItsBlitWasListedIsDrawnAsItWasThen) {
  Frame(0);
  EndFrame();
  target.FillPlane(nullptr);
  target.BlitFrom(kBlitCopy, source.SurfaceOf(), At(1, 1), nullptr);
  source.SurfaceOf()->SetPixel(0, 0, ColorOfLetter('b'));  // after the blit
  EndFrame();
  EXPECT_EQ((Picture{"....", ".rg."}), PictureOf(target));
  // The next frame draws the source as it is now: its new version is a change.
  Frame(0);
  EXPECT_FALSE(EndFrame().empty());
  EXPECT_EQ((Picture{"bg..", "...."}), PictureOf(target));
}

TEST_F(FrameRecorderRules, ASourceThatGoesIsDrawnFirst) {
  auto gone = std::make_unique<CFastPlane>();
  gone->CreateBlank(1, 1);
  gone->SurfaceOf()->SetPixel(0, 0, ColorOfLetter('y'));
  Frame(0);
  target.BlitFrom(kBlitCopy, gone->SurfaceOf(), At(3, 1), nullptr);
  gone.reset();
  EndFrame();
  EXPECT_EQ((Picture{"rg..", "...y"}), PictureOf(target));
}

TEST_F(FrameRecorderRules, AReadInTheMiddleOfAFrameSeesItsDrawingAndTheFrameIsShownWhole) {
  Frame(0);
  EndFrame();
  Frame(1);
  EXPECT_EQ(ColorOfLetter('r'), target.SurfaceOf()->GetPixel(1, 0));
  EXPECT_EQ(0u, target.SurfaceOf()->GetPixel(0, 0));
  EXPECT_EQ((Rects{{0, 0, 4, 2}}), EndFrame());
  Frame(1);
  EXPECT_TRUE(EndFrame().empty()) << "what was drawn then is remembered";
}

TEST_F(FrameRecorderRules, WhatSpoilsThePixelsChangesEverything) {
  struct Case {
    const char* what;
    std::function<void(FrameRecorderRules&)> spoil;
  };
  const Case cases[] = {
      {"a pixel set", [](FrameRecorderRules& f) { f.target.SurfaceOf()->SetPixel(3, 1, 1); }},
      {"pixels written", [](FrameRecorderRules& f) { f.target.SurfaceOf()->Pixels(); }},
      {"a redraw asked", [](FrameRecorderRules& f) { f.recorder.RedrawAll(); }},
      {"new pixels", [](FrameRecorderRules& f) { f.target.CreateBlank(4, 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frame(0);
    EndFrame();
    c.spoil(*this);
    Frame(0);
    EXPECT_EQ((Rects{{0, 0, 4, 2}}), EndFrame());
    EXPECT_EQ((Picture{"rg..", "...."}), PictureOf(target));
  }
}

}  // namespace
