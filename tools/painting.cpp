// Art generator: the picture under the cloth.
#include "painting.h"

#include <cmath>

#include "art_parameters.h"
#include "computed_mask.h"
#include "seeded_random.h"

namespace art {

namespace {

// Paints a framed landscape into a cairo context from back to front, each layer covering part of
// the one before. The frame and its shadow go down first in client coordinates; the picture then
// follows inside a clip and a translation, so its functions can use fixed design coordinates. They
// share the horizon, the sun's position and the cairo state: the round line cap set for the clouds
// still holds for the ripples and the pagoda's spire. Each function that scatters details starts
// its own generator from its own seed offset, so a change to one leaves the others' numbers alone.
const Palette& P = kPalette;

struct Inner {
  double left;
  double top;
  double right;
  double bottom;
};

// The literal coordinates in the drawing functions assume that the frame's top-left corner is
// here. To move the picture, change kPaintingFrame and not these values.
constexpr double kDesignOriginX = 300.0;
constexpr double kDesignOriginY = 70.0;

// The canvas inside the moulding, in the picture's design coordinates.
Inner InnerArea() {
  const PixelBox& f = kPaintingFrame;
  // Only the frame's size enters here, not its position, because DrawFramedPainting adds the
  // position as a translation.
  return Inner{kDesignOriginX + kFrameMoulding, kDesignOriginY + kFrameMoulding,
               kDesignOriginX + f.width - kFrameMoulding, kDesignOriginY + f.height - kFrameMoulding};
}

// The sky ends, the mountain stands, the lake begins and the reflection is mirrored at this one
// height, so these parts stay joined when it changes.
constexpr double kHorizon = 256.0;
constexpr double kSunX = 372.0;
constexpr double kSunY = 204.0;
constexpr double kSunRadius = 21.0;

void DrawSky(cairo_t* cr, const Inner& a) {
  PatternHandle sky(cairo_pattern_create_linear(0, a.top, 0, kHorizon));
  AddStop(sky.get(), 0.0, Scale(P.sky, 0.92));
  AddStop(sky.get(), 0.45, Mix(P.sky, P.dawn, 0.45));
  AddStop(sky.get(), 0.85, P.dawn);
  AddStop(sky.get(), 1.0, Mix(P.dawn, Hex(0xFFE6C4), 0.6));
  // The extra unit of height runs under the lake, which is painted later from kHorizon down, so no
  // gap shows at the join.
  cairo_rectangle(cr, a.left, a.top, a.right - a.left, kHorizon - a.top + 1);
  cairo_set_source(cr, sky.get());
  cairo_fill(cr);
  // The glow around the rising sun.
  PatternHandle glow(cairo_pattern_create_radial(kSunX, kSunY, kSunRadius * 0.5, kSunX, kSunY, 110));
  AddStop(glow.get(), 0.0, Hex(0xFFE0B0), 0.85);
  AddStop(glow.get(), 0.4, Hex(0xFBC58E), 0.35);
  // The last stop keeps the hue and drops only the alpha, so the glow thins out without changing
  // colour and adds nothing beyond its radius of 110.
  AddStop(glow.get(), 1.0, Hex(0xFBC58E), 0.0);
  cairo_rectangle(cr, a.left, a.top, a.right - a.left, kHorizon - a.top + 1);
  cairo_set_source(cr, glow.get());
  cairo_fill(cr);
  // Long thin clouds lit from below.
  SeededRandom random(kSeed + 10);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Each row holds the centre x, the top y and the length of a cloud.
  const double clouds[][3] = {{400, 232, 70}, {520, 222, 56}, {450, 166, 84}, {355, 176, 40}, {548, 186, 40}};
  for (const auto& cloud : clouds) {
    const double x = cloud[0];
    const double y = cloud[1];
    const double length = cloud[2];
    for (int i = 0; i < 3; ++i) {
      const double dy = i * 3.2;
      const double shift = random.Between(-8, 8);
      // Each further stroke starts 6 units later and ends 9 units earlier, so a cloud of length 70
      // is drawn as strokes of 70, 55 and 40. A length of 30 or less would turn the third stroke
      // around.
      cairo_move_to(cr, x - length / 2 + shift + i * 6, y + dy);
      cairo_line_to(cr, x + length / 2 + shift - i * 9, y + dy);
      cairo_set_line_width(cr, 2.6 - i * 0.5);
      SetColour(cr, i == 0 ? Hex(0xFFF1E0) : Hex(0xF3B6A0), 0.75 - i * 0.15);
      cairo_stroke(cr);
    }
  }
  // The sun itself, half a disc above the far shore.
  PatternHandle sun(cairo_pattern_create_radial(kSunX - 6, kSunY - 6, 2, kSunX, kSunY, kSunRadius));
  // The gradient's small inner circle lies 6 units up and left of the sun's centre, which puts the
  // highlight off centre.
  AddStop(sun.get(), 0.0, Hex(0xF37A52));
  AddStop(sun.get(), 1.0, P.sun);
  cairo_arc(cr, kSunX, kSunY, kSunRadius, 0, 2 * M_PI);
  cairo_set_source(cr, sun.get());
  cairo_fill(cr);
  // Three birds.
  const double birds[][3] = {{430, 190, 5}, {444, 182, 4}, {452, 194, 3.5}};
  for (const auto& bird : birds) {
    const double x = bird[0];
    const double y = bird[1];
    const double s = bird[2];
    // Two curves meet at the body (x, y), with the wing tips higher than it: for a size of 5 the
    // tips lie 5 units to each side and 2 above.
    cairo_move_to(cr, x - s, y - s * 0.4);
    QuadraticTo(cr, x - s * 0.45, y - s * 0.7, x, y);
    QuadraticTo(cr, x + s * 0.45, y - s * 0.7, x + s, y - s * 0.4);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, Hex(0x4A3A4A), 0.85);
    cairo_stroke(cr);
  }
}

// Leaves the outline as the current path for the caller to fill or clip. Only the foot and the
// lower slopes follow baseY; the summit stays at its fixed height.
void MountainPath(cairo_t* cr, double baseY) {
  cairo_new_path(cr);
  cairo_move_to(cr, 318, baseY);
  cairo_curve_to(cr, 380, baseY - 22, 418, 204, 442, 178);
  cairo_line_to(cr, 448, 176);
  cairo_line_to(cr, 455, 178);
  cairo_line_to(cr, 462, 177);
  cairo_curve_to(cr, 488, 204, 530, baseY - 24, 584, baseY);
  cairo_close_path(cr);
}

// The first four points repeat the summit in MountainPath, so both must change together or the
// snow will no longer follow the mountain's edge.
void SnowPath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 442, 178);
  cairo_line_to(cr, 448, 176);
  cairo_line_to(cr, 455, 178);
  cairo_line_to(cr, 462, 177);
  cairo_curve_to(cr, 470, 186, 476, 194, 482, 200);
  // The lower edge of the snow runs from right to left, switching between high and low points to
  // form a jagged line.
  const double teeth[][2] = {{476, 199}, {471, 210}, {466, 201}, {459, 213}, {453, 203}, {446, 214},
                             {440, 202}, {433, 209}, {430, 199}, {424, 203}};
  for (const auto& t : teeth) cairo_line_to(cr, t[0], t[1]);
  cairo_curve_to(cr, 430, 192, 437, 184, 442, 178);
  cairo_close_path(cr);
}

void DrawMountain(cairo_t* cr) {
  MountainPath(cr, kHorizon);
  PatternHandle body(cairo_pattern_create_linear(0, 176, 0, kHorizon));
  AddStop(body.get(), 0.0, Mix(P.mountain, P.sky, 0.25));
  AddStop(body.get(), 1.0, Mix(P.mountain, P.dawn, 0.18));
  cairo_set_source(cr, body.get());
  cairo_fill(cr);
  // The far flank, away from the sun, lies in shade.
  cairo_save(cr);
  // The outline has to be built again because cairo_fill cleared it. As a clip it lets the shade
  // and the ridges overshoot the mountain without showing.
  MountainPath(cr, kHorizon);
  cairo_clip(cr);
  cairo_move_to(cr, 452, 176);
  cairo_curve_to(cr, 470, 205, 478, 230, 470, kHorizon + 2);
  cairo_line_to(cr, 590, kHorizon + 2);
  cairo_line_to(cr, 590, 170);
  cairo_close_path(cr);
  SetColour(cr, P.mountainDark, 0.45);
  cairo_fill(cr);
  // Ridges down the sunlit flank.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double ridges[][4] = {{440, 200, 404, 244}, {432, 212, 380, 250}, {446, 214, 430, 252}};
  for (const auto& r : ridges) {
    cairo_move_to(cr, r[0], r[1]);
    // The control point is the middle of the ridge moved 4 units right, which bends the line
    // slightly: from (440, 200) to (404, 244) it is (426, 222).
    QuadraticTo(cr, (r[0] + r[2]) / 2 + 4, (r[1] + r[3]) / 2, r[2], r[3]);
    cairo_set_line_width(cr, 1.6);
    SetColour(cr, P.mountainDark, 0.28);
    cairo_stroke(cr);
  }
  // Drops the clip to the mountain, which would otherwise cut off the lake and everything drawn
  // after it.
  cairo_restore(cr);
  SnowPath(cr);
  // The gradient runs sideways, so the snow stays bright up to x = 452.5 and reaches its shade at
  // x = 460, close to where the shaded flank begins at the summit.
  PatternHandle snow(cairo_pattern_create_linear(430, 0, 480, 0));
  AddStop(snow.get(), 0.0, P.snow);
  AddStop(snow.get(), 0.45, P.snow);
  AddStop(snow.get(), 0.6, P.snowShade);
  AddStop(snow.get(), 1.0, Scale(P.snowShade, 0.85));
  cairo_set_source(cr, snow.get());
  cairo_fill(cr);
}

void DrawLake(cairo_t* cr, const Inner& a) {
  PatternHandle water(cairo_pattern_create_linear(0, kHorizon, 0, a.bottom));
  AddStop(water.get(), 0.0, Mix(P.lake, P.dawn, 0.45));
  AddStop(water.get(), 1.0, Scale(P.lake, 0.8));
  cairo_rectangle(cr, a.left, kHorizon, a.right - a.left, a.bottom - kHorizon);
  cairo_set_source(cr, water.get());
  cairo_fill(cr);
  // The mountain's reflection, flipped and faded.
  cairo_save(cr);
  // The clip keeps the mirrored shapes on the water, however far down they reach.
  cairo_rectangle(cr, a.left, kHorizon, a.right - a.left, a.bottom - kHorizon);
  cairo_clip(cr);
  // Together the two transforms map y to 2 * kHorizon - y: the foot at 256 stays in place and the
  // summit point at 178 lands at 334. In the other order the shift itself would be flipped.
  cairo_translate(cr, 0, 2 * kHorizon);
  cairo_scale(cr, 1, -1);
  MountainPath(cr, kHorizon);
  SetColour(cr, P.mountain, 0.35);
  cairo_fill(cr);
  SnowPath(cr);
  SetColour(cr, P.snow, 0.3);
  cairo_fill(cr);
  cairo_restore(cr);
  // Ripples, and the sun's path on the water.
  SeededRandom random(kSeed + 11);
  for (int i = 0; i < 26; ++i) {
    const double y = kHorizon + 3 + i * 1.6 + random.Between(0, 1.2);
    // Ripples spread out and fade towards the viewer: the sideways range grows from 5 to 32.5
    // units while the alpha falls from 0.75 to 0.25.
    const double spread = 5 + i * 1.1;
    const double x = kSunX + random.Between(-spread, spread);
    const double length = random.Between(6, 14) + i * 0.4;
    cairo_move_to(cr, x - length / 2, y);
    cairo_line_to(cr, x + length / 2, y);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, Hex(0xFFD7A0), 0.75 - i * 0.02);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 18; ++i) {
    const double y = kHorizon + 6 + random.Between(0, 36);
    // A ripple may start 10 units from the right edge and be up to 22 long; the canvas clip set by
    // the caller cuts off the rest.
    const double x = random.Between(a.left + 10, a.right - 10);
    const double length = random.Between(8, 22);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + length, y);
    cairo_set_line_width(cr, 1.0);
    SetColour(cr, Hex(0xEAF0FA), 0.35);
    cairo_stroke(cr);
  }
}

// Builds the tower upwards from baseY, with y as the running top of what is already drawn. The
// five tiers shrink in width from 9 to 4.2 and in wall height from 5 to 3.4, and the spire starts
// where the last one leaves y.
void DrawPagoda(cairo_t* cr, double cx, double baseY) {
  const Colour roof = Hex(0x3A2228);
  const Colour wall = Hex(0xB03A36);
  double y = baseY;
  for (int tier = 0; tier < 5; ++tier) {
    const double w = 9.0 - tier * 1.2;
    const double h = 5.0 - tier * 0.4;
    cairo_rectangle(cr, cx - w * 0.55, y - h, w * 1.1, h);
    SetColour(cr, wall);
    cairo_fill(cr);
    y -= h;
    // The eaves hang 1.2 units below the top of the wall and 2.5 beyond w, so the roof overlaps
    // the wall it covers.
    cairo_move_to(cr, cx - w - 2.5, y + 1.2);
    QuadraticTo(cr, cx - w * 0.4, y - 0.4, cx, y - 2.4);
    QuadraticTo(cr, cx + w * 0.4, y - 0.4, cx + w + 2.5, y + 1.2);
    cairo_close_path(cr);
    SetColour(cr, roof);
    cairo_fill(cr);
    // The roof's peak is 2.4 units up but y rises by only 1.6, so the next wall starts 0.8 below
    // the peak and leaves no gap.
    y -= 1.6;
  }
  cairo_move_to(cr, cx, y);
  cairo_line_to(cr, cx, y - 6);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, roof);
  cairo_stroke(cr);
}

void DrawHills(cairo_t* cr, const Inner& a) {
  // Far hill on the right, with the pagoda on its shoulder.
  cairo_move_to(cr, 460, a.bottom);
  cairo_curve_to(cr, 480, 282, 520, 266, 560, 270);
  cairo_curve_to(cr, 575, 272, 586, 276, a.right, 278);
  cairo_line_to(cr, a.right, a.bottom);
  cairo_close_path(cr);
  SetColour(cr, Mix(P.hill, P.lake, 0.3));
  cairo_fill(cr);
  // The base lies about 2 units below the hill's outline at this x, so no background shows under
  // the lowest wall. It is drawn between the two hills so that the near one stays in front.
  DrawPagoda(cr, 536, 272);
  // Near hills in front, darkest at the bottom.
  cairo_move_to(cr, a.left, 282);
  cairo_curve_to(cr, 350, 276, 390, 290, 430, 296);
  cairo_curve_to(cr, 470, 302, 520, 290, a.right, 300);
  cairo_line_to(cr, a.right, a.bottom);
  cairo_line_to(cr, a.left, a.bottom);
  cairo_close_path(cr);
  PatternHandle hill(cairo_pattern_create_linear(0, 280, 0, a.bottom));
  AddStop(hill.get(), 0.0, P.hill);
  AddStop(hill.get(), 1.0, P.hillDark);
  cairo_set_source(cr, hill.get());
  cairo_fill(cr);
  // Little round trees along the near ridge.
  SeededRandom random(kSeed + 12);
  for (int i = 0; i < 11; ++i) {
    const double x = a.left + 8 + i * 13.0 + random.Between(-3, 3);
    // The trees step 13 units to the right, and the 0.08 slope lowers them along with the ridge:
    // about 11 units over the whole row.
    const double y = 283 + (x - a.left) * 0.08 + random.Between(0, 4);
    const double r = random.Between(3.5, 6.0);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetColour(cr, Mix(P.hill, P.hillDark, random.Between(0.1, 0.6)));
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.3, y - r * 0.35, r * 0.45, 0, 2 * M_PI);
    SetColour(cr, Mix(P.hill, Hex(0x9CC27A), 0.5), 0.6);
    cairo_fill(cr);
  }
}

void DrawBlossom(cairo_t* cr, double x, double y, double r, double turn, double tone) {
  const Colour petal = Mix(P.blossom, P.blossomDeep, tone);
  for (int i = 0; i < 5; ++i) {
    // Petals are 72 degrees apart, and turn rotates the whole flower.
    const double angle = turn + i * 2.0 * M_PI / 5.0;
    cairo_save(cr);
    cairo_translate(cr, x + std::cos(angle) * r * 0.55, y + std::sin(angle) * r * 0.55);
    cairo_rotate(cr, angle);
    Ellipse(cr, 0, 0, r * 0.58, r * 0.42);
    // The path is not part of the state that cairo saves, so the rotated petal survives the
    // restore and is filled below.
    cairo_restore(cr);
    SetColour(cr, petal);
    cairo_fill(cr);
  }
  cairo_arc(cr, x, y, r * 0.28, 0, 2 * M_PI);
  SetColour(cr, Hex(0xC2506E));
  cairo_fill(cr);
}

void DrawCherryBranch(cairo_t* cr, const Inner& a) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  struct Twig {
    double x0, y0, qx, qy, x1, y1, width;
  };
  // Each twig is a quadratic curve: start, control point, end and width. Two of them start beyond
  // the right edge, where the clip hides their round ends and the branch seems to grow in from
  // outside.
  const Twig twigs[] = {
      {a.right + 4, 112, 548, 118, 512, 172, 5.0},
      {540, 128, 560, 150, 566, 188, 2.6},
      {522, 150, 498, 156, 478, 150, 2.2},
      {514, 166, 506, 184, 510, 204, 1.8},
      {a.right + 2, 150, 574, 160, 560, 214, 2.4},
  };
  for (const Twig& t : twigs) {
    cairo_move_to(cr, t.x0, t.y0);
    QuadraticTo(cr, t.qx, t.qy, t.x1, t.y1);
    cairo_set_line_width(cr, t.width);
    SetColour(cr, P.branch);
    cairo_stroke(cr);
  }
  // Blossoms cluster along the twigs.
  SeededRandom random(kSeed + 13);
  // A second pass over the twigs puts the blossoms on top of all the wood, not only on top of
  // their own twig.
  for (const Twig& t : twigs) {
    // Thicker twigs carry more blossoms: a width of 5.0 gives 13, and 1.8 gives 4 after the
    // fraction is dropped.
    const int count = static_cast<int>(t.width * 2.6);
    for (int i = 0; i < count; ++i) {
      // Starting at 0.25 keeps the first quarter of the curve, where a twig leaves its parent or
      // the edge, nearly free of flowers.
      const double s = random.Between(0.25, 1.0);
      const double u = 1 - s;
      // This is the quadratic curve formula with the twig's own three points, so the flower lands
      // on the drawn line before the random offset moves it.
      const double x = u * u * t.x0 + 2 * u * s * t.qx + s * s * t.x1 + random.Between(-7, 7);
      const double y = u * u * t.y0 + 2 * u * s * t.qy + s * s * t.y1 + random.Between(-6, 6);
      DrawBlossom(cr, x, y, random.Between(3.6, 5.6), random.Between(0, 2 * M_PI), random.Between(0, 0.6));
    }
  }
  // A few petals drifting down.
  for (int i = 0; i < 6; ++i) {
    // The petals draw from the same generator as the blossoms, so adding a twig or changing a
    // width also moves them.
    const double x = random.Between(470, 580);
    const double y = random.Between(200, 250);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, random.Between(0, M_PI));
    Ellipse(cr, 0, 0, 2.2, 1.3);
    cairo_restore(cr);
    SetColour(cr, P.blossom, 0.9);
    cairo_fill(cr);
  }
}

void DrawSeal(cairo_t* cr, const Inner& a) {
  const double x = a.left + 10;
  const double y = a.bottom - 24;
  RoundedRectangle(cr, x, y, 13, 15, 1.5);
  SetColour(cr, Hex(0xB8323A), 0.92);
  cairo_fill(cr);
  // A painter's seal: a small mountain over a line.
  cairo_set_line_width(cr, 1.1);
  SetColour(cr, Hex(0xF6E2D2), 0.9);
  // Both parts of the emblem are collected in one path and stroked once, in the same colour and
  // width.
  cairo_move_to(cr, x + 2.5, y + 10);
  cairo_line_to(cr, x + 6.5, y + 3.5);
  cairo_line_to(cr, x + 10.5, y + 10);
  cairo_move_to(cr, x + 2.5, y + 12.5);
  cairo_line_to(cr, x + 10.5, y + 12.5);
  cairo_stroke(cr);
}

void DrawFrame(cairo_t* cr) {
  const PixelBox& f = kPaintingFrame;
  const double m = kFrameMoulding;
  // Shadow of the frame on the wall, down and to the right.
  PaintComputedMask(
      cr, f.x - 4, f.y - 2, f.width + 16, f.height + 16,
      [&](double x, double y) {
        // dx and dy measure how far the point lies outside the frame's rectangle moved by (5, 6),
        // and are 0 within it. A point 3 units past its right side and 4 below its bottom has d =
        // 5.
        const double dx = std::fmax(std::fmax(f.x + 5.0 - x, x - (f.x + f.width + 5.0)), 0.0);
        const double dy = std::fmax(std::fmax(f.y + 6.0 - y, y - (f.y + f.height + 6.0)), 0.0);
        const double d = std::sqrt(dx * dx + dy * dy);
        // The shadow has its full strength of 0.32 under the frame and fades to nothing 8 units
        // outside the moved rectangle.
        return 0.32 * (1.0 - SmoothStep(0.0, 8.0, d));
      },
      Colour{0.25, 0.15, 0.05});
  // Four mitred sides, each lit by where it faces: top and left catch the light.
  const double x0 = f.x;
  const double y0 = f.y;
  const double x1 = f.x + f.width;
  const double y1 = f.y + f.height;
  struct Side {
    double points[8];
    double light;
  };
  // Top, right, bottom and left. Each lists its two outer corners and then the inner ones in the
  // opposite direction, so the outline does not cross itself.
  const Side sides[] = {
      {{x0, y0, x1, y0, x1 - m, y0 + m, x0 + m, y0 + m}, 1.12},
      {{x1, y0, x1, y1, x1 - m, y1 - m, x1 - m, y0 + m}, 0.82},
      {{x1, y1, x0, y1, x0 + m, y1 - m, x1 - m, y1 - m}, 0.72},
      {{x0, y1, x0, y0, x0 + m, y0 + m, x0 + m, y1 - m}, 1.0},
  };
  for (const Side& s : sides) {
    cairo_move_to(cr, s.points[0], s.points[1]);
    for (int i = 2; i < 8; i += 2) cairo_line_to(cr, s.points[i], s.points[i + 1]);
    cairo_close_path(cr);
    SetColour(cr, Scale(P.gold, s.light));
    cairo_fill(cr);
  }
  // Moulding lines: a bright bead near the outside, a dark groove, a lip at the inside.
  auto rectangleLine = [&](double inset, Colour c, double width, double alpha) {
    // A stroke is centred on its path, so an inset of 0.5 with a width of 1 covers exactly the
    // outermost unit of the moulding. The last line does the same at the inner edge.
    cairo_rectangle(cr, x0 + inset, y0 + inset, f.width - 2 * inset, f.height - 2 * inset);
    cairo_set_line_width(cr, width);
    SetColour(cr, c, alpha);
    cairo_stroke(cr);
  };
  rectangleLine(0.5, P.goldDark, 1.0, 1.0);
  rectangleLine(3.0, P.goldLight, 1.6, 0.8);
  rectangleLine(7.0, P.goldDark, 1.4, 0.7);
  rectangleLine(10.5, P.goldLight, 1.0, 0.6);
  rectangleLine(m - 0.5, Scale(P.goldDark, 0.7), 1.0, 1.0);
  // Mitre joints.
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, P.goldDark, 0.6);
  // The joints come after the moulding lines so that they cross them at the corners.
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x0 + m, y0 + m);
  cairo_move_to(cr, x1, y0);
  cairo_line_to(cr, x1 - m, y0 + m);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x1 - m, y1 - m);
  cairo_move_to(cr, x0, y1);
  cairo_line_to(cr, x0 + m, y1 - m);
  cairo_stroke(cr);
}

}  // namespace

void DrawFramedPainting(cairo_t* cr) {
  DrawFrame(cr);
  // The picture is laid out for a frame whose top-left corner is at kDesignOrigin, and moves
  // with the frame.
  cairo_save(cr);
  // Moves the design origin (300, 70) onto the frame's actual corner. The clip below must be set
  // after this, since its rectangle is in design coordinates.
  cairo_translate(cr, kPaintingFrame.x - kDesignOriginX, kPaintingFrame.y - kDesignOriginY);
  const Inner a = InnerArea();
  cairo_rectangle(cr, a.left, a.top, a.right - a.left, a.bottom - a.top);
  cairo_clip(cr);
  // The order is the depth of the scene: the lake covers the mountain's foot, the hills cover the
  // lake's lower part, and the branch hangs in front of them.
  DrawSky(cr, a);
  DrawMountain(cr);
  DrawLake(cr, a);
  DrawHills(cr, a);
  DrawCherryBranch(cr, a);
  DrawSeal(cr, a);
  // The frame's lip shades the canvas along its top and left edges.
  PaintComputedMask(
      cr, static_cast<int>(a.left), static_cast<int>(a.top), static_cast<int>(a.right - a.left),
      static_cast<int>(a.bottom - a.top),
      [&](double x, double y) {
        // The distance to the nearer of the two edges sets the shade, which falls from 0.35 at the
        // edge to nothing 5 units in.
        const double d = std::fmin(x - a.left, y - a.top);
        return 0.35 * (1.0 - SmoothStep(0.0, 5.0, d));
      },
      Colour{0.15, 0.1, 0.05});
  cairo_restore(cr);
}

}  // namespace art
