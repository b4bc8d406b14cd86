// Art generator: the base picture.
#include "room_picture.h"

#include <cmath>

#include "art_parameters.h"
#include "computed_mask.h"
#include "painting.h"
#include "seeded_random.h"

namespace art {

namespace {

// Paints a room into one Cairo surface from back to front: wall, window, rail and floor, cushion,
// framed painting, rod. DrawRoom fixes that order, and a later step covers what it overlaps, so
// moving a call changes what is hidden. The steps share the context, and its line width, dash and
// colour carry over from one to the next unless a save and restore encloses them. The scattered
// details come from SeededRandom, where adding or removing a draw shifts all later values of the
// same generator.
const Palette& P = kPalette;

constexpr double kRailTop = 372.0;
constexpr double kFloorTop = 398.0;
constexpr double kWindowX = 128.0;
constexpr double kWindowY = 92.0;
constexpr double kWindowRadius = 66.0;

void DrawWall(cairo_t* cr) {
  PatternHandle wall(cairo_pattern_create_linear(0, 0, 0, kRailTop));
  AddStop(wall.get(), 0.0, Mix(P.wall, P.wallShade, 0.35));
  AddStop(wall.get(), 0.5, P.wall);
  AddStop(wall.get(), 1.0, Mix(P.wall, P.wallShade, 0.5));
  cairo_rectangle(cr, 0, 0, kScreenWidth, kRailTop);
  cairo_set_source(cr, wall.get());
  cairo_fill(cr);
  // Wallpaper: small four-petal flowers on a diagonal grid.
  for (int row = 0; row * 24 < kRailTop + 24; ++row) {
    // Goes one step past the right edge, so that flowers cut by the edge are drawn too.
    for (int column = 0; column * 24 < kScreenWidth + 24; ++column) {
      // Odd rows move by 12, half the spacing, which turns the square grid into a diagonal one.
      const double x = column * 24.0 + (row % 2 == 0 ? 0.0 : 12.0);
      // The last row, 16, lies at y 390, below the rail's top at 372, and is painted over by the
      // rail later.
      const double y = row * 24.0 + 6.0;
      for (int i = 0; i < 4; ++i) {
        // Petals sit at 45, 135, 225 and 315 degrees, about 1.6 pixels from the centre both across
        // and down.
        const double angle = i * M_PI / 2.0 + M_PI / 4.0;
        Ellipse(cr, x + std::cos(angle) * 2.2, y + std::sin(angle) * 2.2, 1.6, 1.6);
      }
      // The four petals are filled together, so the places where they touch are not painted twice
      // at 0.9 opacity.
      SetColour(cr, P.wallDot, 0.9);
      cairo_fill(cr);
    }
  }
  // Warm light from the upper left, darker towards the corners.
  PatternHandle light(cairo_pattern_create_radial(300, 150, 40, 300, 170, 460));
  AddStop(light.get(), 0.0, Hex(0xFFF6DC), 0.35);
  // Opacity sinks to 0 here and then rises again in brown, which leaves the wallpaper between
  // light and shade almost unchanged. Beyond the outer circle Cairo continues the last stop.
  AddStop(light.get(), 0.55, Hex(0xFFF6DC), 0.0);
  AddStop(light.get(), 1.0, Hex(0x6A4A2A), 0.3);
  cairo_rectangle(cr, 0, 0, kScreenWidth, kRailTop);
  cairo_set_source(cr, light.get());
  cairo_fill(cr);
}

void DrawRoundWindow(cairo_t* cr) {
  const double x = kWindowX;
  const double y = kWindowY;
  const double r = kWindowRadius;
  // Shadow of the frame on the wall.
  PaintComputedMask(
      cr, static_cast<int>(x - r - 14), static_cast<int>(y - r - 14), static_cast<int>(2 * r + 34),
      static_cast<int>(2 * r + 34),
      [&](double px, double py) {
        // Distance from the ring's outer edge, radius 74, with the centre moved 3 right and 4
        // down. The fade ends 7 pixels out, so the shadow spans x 50 to 212 and y 15 to 177. The
        // box above starts at (48, 12) and is 166 pixels each way; a larger offset or fade needs a
        // larger box, or the shadow ends in a straight cut.
        const double d = std::hypot(px - x - 3, py - y - 4) - (r + 8);
        return 0.3 * (1.0 - SmoothStep(-2.0, 7.0, d));
      },
      Colour{0.25, 0.15, 0.05});
  // The wooden ring.
  cairo_arc(cr, x, y, r + 8, 0, 2 * M_PI);
  PatternHandle ring(cairo_pattern_create_linear(x - r, y - r, x + r, y + r));
  AddStop(ring.get(), 0.0, P.woodLight);
  AddStop(ring.get(), 1.0, P.woodDark);
  cairo_set_source(cr, ring.get());
  // Fills a whole disc of radius 74; the paper disc of radius 66 drawn over it leaves a ring 8
  // pixels wide.
  cairo_fill(cr);
  // Paper lit from outside by the evening sun.
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  // The bright spot is off centre to the upper left. Its circle has to stay inside the outer one
  // (31.2 + 8 against 66), or the gradient would leave part of the disc unpainted.
  PatternHandle paper(cairo_pattern_create_radial(x - 20, y - 24, 8, x, y, r));
  AddStop(paper.get(), 0.0, Hex(0xFFF4D6));
  AddStop(paper.get(), 0.7, Hex(0xFBE2AE));
  AddStop(paper.get(), 1.0, Hex(0xF0C98A));
  cairo_set_source(cr, paper.get());
  cairo_fill(cr);
  // Stems, leaves and lattice are drawn longer than the paper and trimmed by this clip. The
  // restore further down lifts the clip and the round line cap together.
  cairo_save(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_clip(cr);
  // The shadow of bamboo outside falls on the paper.
  const Colour shadow = Hex(0xC29558);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Each entry holds the x at the bottom, the line width, and the lean as a share of the height:
  // 0.05 * 132 moves the top 6.6 pixels to the right.
  const double stems[][3] = {{x + 34, 4.0, 0.05}, {x + 52, 3.2, -0.04}, {x - 60, 3.0, 0.03}};
  for (const auto& s : stems) {
    cairo_move_to(cr, s[0], y + r);
    cairo_line_to(cr, s[0] + s[2] * 2 * r, y - r);
    cairo_set_line_width(cr, s[1]);
    SetColour(cr, shadow, 0.75);
    cairo_stroke(cr);
  }
  // A generator of its own, apart from the floor's, so changing the number of leaves does not move
  // the boards.
  SeededRandom random(kSeed + 20);
  for (int i = 0; i < 16; ++i) {
    // Eleven leaves go to the right, where two stems stand, and five to the left, around the
    // single one.
    const bool right = i < 11;
    const double bx = right ? x + random.Between(20, 64) : x - random.Between(40, 72);
    const double by = y + random.Between(-r * 0.9, r * 0.4);
    const double angle = random.Between(-0.5, 0.5) + (random.Unit() < 0.5 ? M_PI : 0.0);
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    QuadraticTo(cr, 12, -4.5, 24, 0);
    QuadraticTo(cr, 12, 4.5, 0, 0);
    // Path points are transformed as they are added, so the leaf keeps its place when the rotation
    // is undone before the fill.
    cairo_restore(cr);
    SetColour(cr, shadow, 0.7);
    cairo_fill(cr);
  }
  // The lattice.
  SetColour(cr, P.wood);
  cairo_set_line_width(cr, 3.0);
  // The outermost bars lie 63 pixels from the centre, just inside the radius of 66.
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, x + i * 21.0, y - r);
    cairo_line_to(cr, x + i * 21.0, y + r);
  }
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, x - r, y + i * 21.0);
    cairo_line_to(cr, x + r, y + i * 21.0);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // Drawn after the clip is lifted, because the clip would cut away the outer half of this 2-pixel
  // line.
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_set_line_width(cr, 2.0);
  SetColour(cr, P.woodDark);
  cairo_stroke(cr);
  // With y pointing down, angles grow clockwise: the highlight runs from just below the left side
  // over the top and a little past it.
  cairo_arc(cr, x, y, r + 8, M_PI * 0.9, M_PI * 1.6);
  cairo_set_line_width(cr, 1.5);
  SetColour(cr, Hex(0xD9A574), 0.8);
  cairo_stroke(cr);
}

void DrawWainscotAndFloor(cairo_t* cr) {
  // The rail and the wooden skirting below it.
  PatternHandle rail(cairo_pattern_create_linear(0, kRailTop, 0, kFloorTop));
  AddStop(rail.get(), 0.0, P.woodLight);
  AddStop(rail.get(), 0.2, P.wood);
  AddStop(rail.get(), 1.0, P.woodDark);
  cairo_rectangle(cr, 0, kRailTop, kScreenWidth, kFloorTop - kRailTop);
  cairo_set_source(cr, rail.get());
  cairo_fill(cr);
  // The half pixel centres a 1-pixel line on one pixel row; on a whole number it would blur over
  // two.
  cairo_move_to(cr, 0, kRailTop + 0.5);
  cairo_line_to(cr, kScreenWidth, kRailTop + 0.5);
  SetColour(cr, Hex(0xD69C66));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // Floor boards, lighter towards the viewer, with a little grain.
  PatternHandle floor(cairo_pattern_create_linear(0, kFloorTop, 0, kScreenHeight));
  AddStop(floor.get(), 0.0, P.floorDark);
  AddStop(floor.get(), 1.0, P.floorLight);
  cairo_rectangle(cr, 0, kFloorTop, kScreenWidth, kScreenHeight - kFloorTop);
  cairo_set_source(cr, floor.get());
  cairo_fill(cr);
  SeededRandom random(kSeed + 21);
  double y = kFloorTop;
  double height = 11.0;
  while (y < kScreenHeight) {
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, kScreenWidth, y + 0.5);
    cairo_set_line_width(cr, 1.0);
    SetColour(cr, P.woodDark, 0.55);
    cairo_stroke(cr);
    // Board joints, staggered.
    double x = random.Between(20, 160);
    // Joints start at a new random x for every board, which staggers them from row to row.
    while (x < kScreenWidth) {
      cairo_move_to(cr, x + 0.5, y);
      cairo_line_to(cr, x + 0.5, y + height);
      SetColour(cr, P.woodDark, 0.45);
      cairo_stroke(cr);
      x += random.Between(150, 260);
    }
    for (int i = 0; i < 5; ++i) {
      const double gx = random.Between(0, kScreenWidth);
      // Starts the grain at least 2 pixels away from both seams of the board.
      const double gy = y + random.Between(2, height - 2);
      cairo_move_to(cr, gx, gy);
      cairo_line_to(cr, gx + random.Between(30, 90), gy + random.Between(-0.6, 0.6));
      SetColour(cr, random.Unit() < 0.5 ? P.woodDark : Hex(0xD8A06A), 0.18);
      cairo_stroke(cr);
    }
    y += height;
    // Boards grow by 12 percent towards the viewer: 11, 12.32, about 13.8 and so on, starting at y
    // 398, 409 and 421.32. The last may run past the bottom edge, where the surface cuts it.
    height *= 1.12;
  }
  // The skirting's shadow on the floor.
  PatternHandle shade(cairo_pattern_create_linear(0, kFloorTop, 0, kFloorTop + 10));
  AddStop(shade.get(), 0.0, Colour{0.1, 0.05, 0.0}, 0.35);
  AddStop(shade.get(), 1.0, Colour{0.1, 0.05, 0.0}, 0.0);
  // Comes after the boards, so that their seams and grain are darkened as well.
  cairo_rectangle(cr, 0, kFloorTop, kScreenWidth, 10);
  cairo_set_source(cr, shade.get());
  cairo_fill(cr);
}

void DrawCushion(cairo_t* cr) {
  const double cx = kCatBox.x + kCatBox.width / 2.0;
  const double cy = 424.0;
  // Shadow on the floor.
  cairo_save(cr);
  cairo_translate(cr, cx + 6, cy + 14);
  // Flattens the circle of radius 120 to an ellipse 240 wide and about 67 high. The gradient
  // becomes the source while this scale holds, so it is flattened in the same way.
  cairo_scale(cr, 1.0, 0.28);
  PatternHandle shadow(cairo_pattern_create_radial(0, 0, 20, 0, 0, 120));
  AddStop(shadow.get(), 0.0, Colour{0.15, 0.07, 0.02}, 0.45);
  AddStop(shadow.get(), 1.0, Colour{0.15, 0.07, 0.02}, 0.0);
  cairo_arc(cr, 0, 0, 120, 0, 2 * M_PI);
  cairo_set_source(cr, shadow.get());
  cairo_fill(cr);
  cairo_restore(cr);
  // A square cushion seen from the front: a puffy rounded shape.
  auto cushionPath = [&]() {
    // The outline is built twice, at full size and scaled for the stitching; starting from an
    // empty path keeps earlier points out of it.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 104, cy - 4);
    cairo_curve_to(cr, cx - 100, cy - 26, cx - 60, cy - 30, cx, cy - 30);
    cairo_curve_to(cr, cx + 60, cy - 30, cx + 100, cy - 26, cx + 104, cy - 4);
    cairo_curve_to(cr, cx + 108, cy + 14, cx + 80, cy + 22, cx, cy + 22);
    cairo_curve_to(cr, cx - 80, cy + 22, cx - 108, cy + 14, cx - 104, cy - 4);
    cairo_close_path(cr);
  };
  cushionPath();
  PatternHandle body(cairo_pattern_create_linear(0, cy - 30, 0, cy + 22));
  AddStop(body.get(), 0.0, Mix(P.indigo, P.indigoLight, 0.5));
  AddStop(body.get(), 0.5, P.indigo);
  AddStop(body.get(), 1.0, P.indigoDark);
  cairo_set_source(cr, body.get());
  // Keeps the path, so that the outline below follows the same shape.
  cairo_fill_preserve(cr);
  SetColour(cr, P.indigoDark);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Stitching around the edge and the tuft in the middle.
  cairo_save(cr);
  cairo_translate(cr, cx, cy - 4);
  cairo_scale(cr, 0.86, 0.62);
  // The two moves around the scale hold (cx, cy - 4) in place: the right end goes from cx + 104 to
  // about cx + 89, and the top from cy - 30 to about cy - 20.
  cairo_translate(cr, -cx, -(cy - 4));
  cushionPath();
  // The scale ends before the stroke, so that it shrinks the path but not the line width or the
  // dashes.
  cairo_restore(cr);
  const double dashes[] = {4.0, 3.0};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, P.indigoLight, 0.8);
  cairo_stroke(cr);
  // Back to solid lines; otherwise the tassels, and later strokes on the same context, could come
  // out dashed.
  cairo_set_dash(cr, nullptr, 0, 0);
  // Tassels at the front corners.
  for (int side = -1; side <= 1; side += 2) {
    // The side, -1 or 1, mirrors one tassel to both ends of the cushion.
    const double tx = cx + side * 100.0;
    const double ty = cy + 6.0;
    cairo_move_to(cr, tx, ty);
    cairo_line_to(cr, tx + side * 5.0, ty + 10.0);
    cairo_line_to(cr, tx + side * 1.0, ty + 12.0);
    cairo_close_path(cr);
    FillAndOutline(cr, P.gold, P.goldDark, 1.0);
  }
}

void DrawRod(cairo_t* cr) {
  const ClothShape& c = kCloth;
  const double left = c.left - 14.0;
  const double right = c.right + 14.0;
  // The cord from a nail above the middle to both ends of the rod.
  const double nailX = (c.left + c.right) / 2.0;
  const double nailY = 14.0;
  // The cord ends on the middle line of the rod, 6 pixels in from each end; the rod is painted
  // afterwards and hides the ends.
  cairo_move_to(cr, left + 6, c.rodY);
  cairo_line_to(cr, nailX, nailY);
  cairo_line_to(cr, right - 6, c.rodY);
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, Hex(0x7A5236));
  cairo_stroke(cr);
  cairo_arc(cr, nailX, nailY, 2.5, 0, 2 * M_PI);
  FillAndOutline(cr, P.goldLight, P.goldDark, 1.0);
  // The rod itself, a round dark wooden bar with knobs at its ends.
  RoundedRectangle(cr, left, c.rodY - 4.5, right - left, 9.0, 4.5);
  PatternHandle round(cairo_pattern_create_linear(0, c.rodY - 4.5, 0, c.rodY + 4.5));
  AddStop(round.get(), 0.0, P.woodLight);
  AddStop(round.get(), 0.4, P.wood);
  AddStop(round.get(), 1.0, P.woodDark);
  cairo_set_source(cr, round.get());
  cairo_fill(cr);
  // Knobs of radius 6.5 stand out 2 pixels above and below the bar, whose half height is 4.5.
  for (double x : {left, right}) {
    cairo_arc(cr, x, c.rodY, 6.5, 0, 2 * M_PI);
    PatternHandle knob(cairo_pattern_create_radial(x - 2, c.rodY - 2, 1, x, c.rodY, 6.5));
    AddStop(knob.get(), 0.0, P.goldLight);
    AddStop(knob.get(), 1.0, P.goldDark);
    cairo_set_source(cr, knob.get());
    cairo_fill(cr);
  }
}

}  // namespace

PixelImage DrawRoom() {
  SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenWidth, kScreenHeight));
  ContextHandle context = NewContext(surface.get());
  cairo_t* cr = context.get();
  DrawWall(cr);
  DrawRoundWindow(cr);
  DrawWainscotAndFloor(cr);
  DrawCushion(cr);
  DrawFramedPainting(cr);
  DrawRod(cr);
  // FromSurface flushes the drawing and copies the pixels, so the picture does not depend on the
  // surface after the return.
  return FromSurface(surface.get());
}

}  // namespace art
