// Art generator: the indigo cloth with its crimson lining, drawn at one pose of the peel.
#include "cloth_drawing.h"

#include <cmath>

#include "art_parameters.h"
#include "computed_mask.h"
#include "seeded_random.h"

namespace art {

namespace {

const Palette& P = kPalette;
const ClothShape& C = kCloth;

// The wave-scale pattern of the cloth's outer face, as a repeating tile.
PatternHandle WavePattern() {
  constexpr int kRadius = 10;
  SurfaceHandle tile = NewLayerSurface(2 * kRadius, kRadius);
  ContextHandle context = NewContext(tile.get());
  cairo_t* cr = context.get();
  // Rows of scales, every half radius, alternately shifted; lower rows overlap upper ones.
  for (int row = -2; row <= 3; ++row) {
    const double cy = row * kRadius / 2.0;
    const bool shifted = (row % 2 + 2) % 2 != 0;
    for (int column = -1; column <= 2; ++column) {
      const double cx = column * 2.0 * kRadius + (shifted ? kRadius : 0.0);
      for (int ring = 0; ring < 4; ++ring) {
        const double r = kRadius - ring * 2.5;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        SetColour(cr, ring % 2 == 0 ? P.indigoRing : P.indigo);
        if (ring == 0) SetColour(cr, Mix(P.indigoRing, P.indigoLight, 0.35));
        cairo_fill(cr);
      }
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, 1.4, 0, 2 * M_PI);
      SetColour(cr, P.indigoRing);
      cairo_fill(cr);
    }
  }
  PatternHandle pattern(cairo_pattern_create_for_surface(tile.get()));
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_REPEAT);
  // The scales line up with the cloth's top-left corner.
  cairo_matrix_t matrix;
  cairo_matrix_init_translate(&matrix, -C.left, -C.top);
  cairo_pattern_set_matrix(pattern.get(), &matrix);
  return pattern;
}

// Soft vertical folds across [left, right]: a horizontal gradient of light and shade.
PatternHandle FoldShading(double left, double right, uint32_t seed, double strength) {
  PatternHandle pattern(cairo_pattern_create_linear(left, 0, right, 0));
  SeededRandom random(seed);
  const int folds = 9;
  for (int i = 0; i <= 2 * folds; ++i) {
    const double offset = (i + (i > 0 && i < 2 * folds ? random.Between(-0.3, 0.3) : 0.0)) / (2.0 * folds);
    const bool dark = i % 2 == 1;
    const double a = strength * (dark ? random.Between(0.6, 1.0) : random.Between(0.1, 0.4));
    AddStop(pattern.get(), offset, dark ? Colour{0, 0, 0} : Colour{1, 1, 1}, a);
  }
  return pattern;
}

// The outer face that still hangs from the rod: down to the fold when lifted, whole at rest.
void HangingPartPath(cairo_t* cr, const ClothPose& pose) {
  cairo_new_path(cr);
  cairo_move_to(cr, C.left, C.top);
  cairo_line_to(cr, C.right, C.top);
  if (!pose.Lifted()) {
    cairo_line_to(cr, C.right, C.bottom);
    cairo_line_to(cr, C.left, C.bottom);
  } else {
    cairo_line_to(cr, pose.foldRightX, pose.foldY);
    const double mid = (pose.foldLeftX + pose.foldRightX) / 2.0;
    QuadraticTo(cr, mid, pose.foldY + 2.0 * pose.bulge, pose.foldLeftX, pose.foldY);
  }
  cairo_close_path(cr);
}

// The turned-over part: from the held hem down to the top of the rolled band at the fold.
void LiningPath(cairo_t* cr, const ClothPose& pose) {
  const double hemMid = (pose.hemLeftX + pose.hemRightX) / 2.0;
  const double foldMid = (pose.foldLeftX + pose.foldRightX) / 2.0;
  const double bottomY = pose.foldY - pose.roll;
  cairo_new_path(cr);
  cairo_move_to(cr, pose.hemLeftX, pose.hemY);
  QuadraticTo(cr, hemMid, pose.hemY + 2.0 * pose.sag, pose.hemRightX, pose.hemY);
  // The sides bow out a little on their way down to the fold.
  QuadraticTo(cr, pose.foldRightX + (pose.hemRightX - pose.foldRightX) * 0.3,
              (pose.hemY + bottomY) / 2.0 + 2.0, pose.foldRightX, bottomY);
  QuadraticTo(cr, foldMid, bottomY + 2.0 * pose.bulge, pose.foldLeftX, bottomY);
  QuadraticTo(cr, pose.foldLeftX - (pose.foldLeftX - pose.hemLeftX) * 0.3,
              (pose.hemY + bottomY) / 2.0 + 2.0, pose.hemLeftX, pose.hemY);
  cairo_close_path(cr);
}

void HemPath(cairo_t* cr, const ClothPose& pose) {
  cairo_new_path(cr);
  if (!pose.Lifted()) {
    cairo_move_to(cr, C.left, C.bottom - 2.0);
    cairo_line_to(cr, C.right, C.bottom - 2.0);
    return;
  }
  const double hemMid = (pose.hemLeftX + pose.hemRightX) / 2.0;
  cairo_move_to(cr, pose.hemLeftX, pose.hemY + 1.5);
  QuadraticTo(cr, hemMid, pose.hemY + 1.5 + 2.0 * pose.sag, pose.hemRightX, pose.hemY + 1.5);
}

// Shadows on the wall and the painting: a thin one along the hanging cloth's right edge, and
// when lifted a soft one under the fold, where the cloth stands off the wall.
void DrawShadows(cairo_t* cr, const ClothPose& pose) {
  const double lowest = pose.Lifted() ? pose.foldY : C.bottom;
  PaintComputedMask(
      cr, static_cast<int>(C.right) - 2, static_cast<int>(C.top), 8,
      static_cast<int>(lowest - C.top) + 4,
      [&](double x, double y) {
        const double d = x - C.right;
        if (d < 0) return 0.0;
        return 0.28 * (1.0 - SmoothStep(0.0, 3.5, d)) * (1.0 - SmoothStep(lowest - 6, lowest + 2, y));
      },
      Colour{0.1, 0.05, 0.02});
  if (!pose.Lifted()) {
    PaintComputedMask(
        cr, static_cast<int>(C.left), static_cast<int>(C.bottom) - 1, static_cast<int>(C.right - C.left) + 4, 5,
        [&](double x, double y) {
          const double d = y - C.bottom;
          if (d < 0 || x < C.left + 2) return 0.0;
          return 0.3 * (1.0 - SmoothStep(0.0, 3.0, d)) * (1.0 - SmoothStep(C.right, C.right + 3, x));
        },
        Colour{0.1, 0.05, 0.02});
    return;
  }
  const double depth = 10.0 + 14.0 * std::fmin(pose.lift, 1.0);
  const int left = static_cast<int>(pose.foldLeftX) - 12;
  const int right = static_cast<int>(pose.foldRightX) + 12;
  PaintComputedMask(
      cr, left, static_cast<int>(pose.foldY) - 2, right - left,
      static_cast<int>(pose.bulge + depth) + 6,
      [&](double x, double y) {
        const double cx = std::fmin(std::fmax(x, pose.foldLeftX), pose.foldRightX);
        const double d = y - pose.FoldAt(cx) + 1.0;
        if (d < 0) return 0.0;
        // Beyond the fold's ends the shadow fades out sideways and starts lower down.
        const double side = std::fabs(x - cx);
        const double fall = 1.0 - (d - side * 0.6) / depth;
        if (fall <= 0 || d < side * 0.6) return 0.0;
        return 0.42 * std::fmin(fall, 1.0) * std::fmin(fall, 1.0) * (1.0 - SmoothStep(0.0, 7.0, side));
      },
      Colour{0.08, 0.04, 0.06});
}

void DrawHangingPart(cairo_t* cr, const ClothPose& pose, const PatternHandle& waves) {
  cairo_save(cr);
  HangingPartPath(cr, pose);
  cairo_clip(cr);
  cairo_set_source(cr, waves.get());
  cairo_paint(cr);
  PatternHandle folds = FoldShading(C.left, C.right, kSeed + 1, 0.22);
  cairo_set_source(cr, folds.get());
  cairo_paint(cr);
  // Light falls from the upper left: the cloth darkens a little towards the bottom right.
  PatternHandle light(cairo_pattern_create_linear(C.left, C.top, C.right, C.bottom));
  AddStop(light.get(), 0.0, Colour{1, 1, 1}, 0.10);
  AddStop(light.get(), 0.5, Colour{1, 1, 1}, 0.0);
  AddStop(light.get(), 1.0, Colour{0, 0, 0}, 0.22);
  cairo_set_source(cr, light.get());
  cairo_paint(cr);
  // Under the rod the cloth gathers into a darker band.
  PatternHandle gather(cairo_pattern_create_linear(0, C.top, 0, C.top + 14));
  AddStop(gather.get(), 0.0, Colour{0, 0, 0}, 0.35);
  AddStop(gather.get(), 1.0, Colour{0, 0, 0}, 0.0);
  cairo_set_source(cr, gather.get());
  cairo_paint(cr);

  if (pose.Lifted()) {
    // The rolled band along the fold: dark where it turns under, a soft highlight on its round.
    const int left = static_cast<int>(pose.foldLeftX) - 1;
    const int width = static_cast<int>(pose.foldRightX - pose.foldLeftX) + 3;
    const int top = static_cast<int>(pose.foldY - pose.roll) - 2;
    const int height = static_cast<int>(pose.roll + pose.bulge) + 5;
    auto across = [&](double x, double y) { return (pose.FoldAt(x) - y) / pose.roll; };
    PaintComputedMask(
        cr, left, top, width, height,
        [&](double x, double y) {
          const double t = across(x, y);
          if (t < 0 || t > 1.6) return 0.0;
          return 0.55 * std::pow(1.0 - std::fmin(t, 1.0), 2.0) + 0.35 * SmoothStep(0.8, 1.4, t);
        },
        Colour{0.02, 0.03, 0.08});
    PaintComputedMask(
        cr, left, top, width, height,
        [&](double x, double y) {
          const double t = across(x, y);
          return 0.22 * std::exp(-std::pow((t - 0.55) / 0.22, 2.0));
        },
        P.indigoLight);
    // The turned-over part casts a soft shadow on the hanging cloth just above the hem.
    const int hemLeft = static_cast<int>(pose.hemLeftX);
    const int hemWidth = static_cast<int>(pose.hemRightX - pose.hemLeftX) + 2;
    PaintComputedMask(
        cr, hemLeft, static_cast<int>(pose.hemY) - 12, hemWidth, static_cast<int>(pose.sag) + 16,
        [&](double x, double y) {
          const double d = pose.HemAt(x) - y;
          if (d < -1) return 0.0;
          return 0.45 * (1.0 - SmoothStep(0.0, 9.0, d));
        },
        Colour{0.02, 0.02, 0.06});
  }
  cairo_restore(cr);
}

void DrawLining(cairo_t* cr, const ClothPose& pose) {
  cairo_save(cr);
  LiningPath(cr, pose);
  cairo_clip(cr);
  const double bottom = pose.foldY - pose.roll + pose.bulge;
  PatternHandle depth(cairo_pattern_create_linear(0, pose.hemY, 0, bottom));
  AddStop(depth.get(), 0.0, P.liningLight);
  AddStop(depth.get(), 0.35, P.lining);
  AddStop(depth.get(), 1.0, Mix(P.lining, P.liningDark, 0.7));
  cairo_set_source(cr, depth.get());
  cairo_paint(cr);
  PatternHandle folds = FoldShading(pose.hemLeftX, pose.hemRightX, kSeed + 2, 0.16);
  cairo_set_source(cr, folds.get());
  cairo_paint(cr);
  // Creases run from each held corner down towards the middle of the fold.
  const double span = pose.foldY - pose.hemY;
  if (span > 14) {
    const double mid = (pose.foldLeftX + pose.foldRightX) / 2.0;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2) {
      const double cornerX = side < 0 ? pose.hemLeftX : pose.hemRightX;
      for (int i = 0; i < 3; ++i) {
        const double startX = cornerX - side * (10.0 + 16.0 * i);
        const double endX = mid + side * (24.0 + 34.0 * i);
        const double endY = pose.FoldAt(endX) - pose.roll - 2.0;
        const double startY = pose.HemAt(startX) + 3.0;
        cairo_new_path(cr);
        cairo_move_to(cr, startX, startY);
        QuadraticTo(cr, (startX + endX) / 2.0 + side * 6.0, (startY + endY) / 2.0 + 8.0, endX, endY);
        cairo_set_line_width(cr, 4.0);
        SetColour(cr, P.liningDark, 0.3);
        cairo_stroke_preserve(cr);
        cairo_save(cr);
        cairo_translate(cr, -side * 2.0, -1.0);
        cairo_set_line_width(cr, 2.0);
        SetColour(cr, P.liningLight, 0.35);
        cairo_stroke(cr);
        cairo_restore(cr);
      }
    }
  }
  // Deep in the fold, where the lining turns back under, it falls into shadow.
  const int left = static_cast<int>(pose.foldLeftX) - 2;
  const int width = static_cast<int>(pose.foldRightX - pose.foldLeftX) + 4;
  const int top = static_cast<int>(pose.foldY - pose.roll) - 16;
  PaintComputedMask(
      cr, left, top, width, static_cast<int>(pose.bulge) + 20,
      [&](double x, double y) {
        const double d = pose.FoldAt(x) - pose.roll - y;
        return 0.62 * (1.0 - SmoothStep(0.0, 14.0, d));
      },
      P.liningDark);
  cairo_restore(cr);
  // A darker line along the lining's sides and bottom gives it an edge against the indigo.
  LiningPath(cr, pose);
  cairo_set_line_width(cr, 1.2);
  SetColour(cr, P.liningDark, 0.8);
  cairo_stroke(cr);
}

void DrawHemPiping(cairo_t* cr, const ClothPose& pose) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  HemPath(cr, pose);
  cairo_set_line_width(cr, 4.0);
  SetColour(cr, P.goldDark);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.4);
  SetColour(cr, P.gold);
  cairo_stroke_preserve(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, -0.6);
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, P.goldLight, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Loops of cloth wrapped over the rod.
void DrawRodLoops(cairo_t* cr) {
  const int loops = 8;
  const double first = C.left + 16.0;
  const double gap = (C.right - C.left - 32.0) / (loops - 1);
  for (int i = 0; i < loops; ++i) {
    const double cx = first + gap * i;
    RoundedRectangle(cr, cx - 8.0, C.rodY - 8.0, 16.0, C.top - C.rodY + 12.0, 4.0);
    PatternHandle round(cairo_pattern_create_linear(cx - 8.0, 0, cx + 8.0, 0));
    AddStop(round.get(), 0.0, Scale(P.indigo, 0.7));
    AddStop(round.get(), 0.35, Mix(P.indigo, P.indigoLight, 0.45));
    AddStop(round.get(), 1.0, Scale(P.indigo, 0.6));
    cairo_set_source(cr, round.get());
    cairo_fill_preserve(cr);
    SetColour(cr, P.indigoDark);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
}

}  // namespace

void DrawCloth(cairo_t* cr, const ClothPose& pose, ClothParts parts) {
  if (parts == ClothParts::kWithShadows) DrawShadows(cr, pose);
  const PatternHandle waves = WavePattern();
  DrawHangingPart(cr, pose, waves);
  if (pose.Lifted()) DrawLining(cr, pose);
  DrawHemPiping(cr, pose);
  DrawRodLoops(cr);
}

}  // namespace art
