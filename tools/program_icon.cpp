// Art generator: the program's icon.
#include "program_icon.h"

#include <cmath>

#include "art_parameters.h"

namespace art {

namespace {

const Palette& P = kPalette;

void DrawIcon(cairo_t* cr) {
  // A warm tile.
  PatternHandle tile(cairo_pattern_create_linear(0, 0, 0, kIconSize));
  AddStop(tile.get(), 0.0, P.wall);
  AddStop(tile.get(), 1.0, P.wallShade);
  cairo_rectangle(cr, 0, 0, kIconSize, kIconSize);
  cairo_set_source(cr, tile.get());
  cairo_fill(cr);
  // The gilt frame.
  cairo_rectangle(cr, 2, 3, 28, 26);
  SetColour(cr, P.goldDark);
  cairo_fill(cr);
  cairo_rectangle(cr, 3, 4, 26, 24);
  SetColour(cr, P.gold);
  cairo_fill(cr);
  // The painting: dawn sky, red sun, the mountain with its snow.
  cairo_save(cr);
  cairo_rectangle(cr, 5, 6, 22, 20);
  cairo_clip(cr);
  PatternHandle sky(cairo_pattern_create_linear(0, 6, 0, 22));
  AddStop(sky.get(), 0.0, P.sky);
  AddStop(sky.get(), 1.0, P.dawn);
  cairo_set_source(cr, sky.get());
  cairo_paint(cr);
  cairo_arc(cr, 23.5, 19.5, 2.8, 0, 2 * M_PI);
  SetColour(cr, P.sun);
  cairo_fill(cr);
  cairo_move_to(cr, 4, 24);
  cairo_curve_to(cr, 9, 22, 13, 16, 15, 12.5);
  cairo_line_to(cr, 18, 12.5);
  cairo_curve_to(cr, 20, 16, 24, 22, 28, 24);
  cairo_close_path(cr);
  SetColour(cr, P.mountain);
  cairo_fill(cr);
  cairo_move_to(cr, 15, 12.5);
  cairo_line_to(cr, 18, 12.5);
  cairo_line_to(cr, 20, 15.5);
  cairo_line_to(cr, 18, 15);
  cairo_line_to(cr, 16.5, 16.5);
  cairo_line_to(cr, 15, 15);
  cairo_line_to(cr, 13, 15.5);
  cairo_close_path(cr);
  SetColour(cr, P.snow);
  cairo_fill(cr);
  cairo_rectangle(cr, 5, 23, 22, 3);
  SetColour(cr, P.hill);
  cairo_fill(cr);
  cairo_restore(cr);
  // The cloth covers the painting; its bottom right corner is folded back along the line
  // x + y = 41, showing the crimson lining and, under it, the painting's sun.
  cairo_move_to(cr, 4, 1);
  cairo_line_to(cr, 28, 1);
  cairo_line_to(cr, 28, 13);
  cairo_line_to(cr, 15, 26);
  cairo_line_to(cr, 4, 26);
  cairo_close_path(cr);
  PatternHandle cloth(cairo_pattern_create_linear(4, 1, 28, 26));
  AddStop(cloth.get(), 0.0, Mix(P.indigo, P.indigoLight, 0.45));
  AddStop(cloth.get(), 1.0, P.indigo);
  cairo_set_source(cr, cloth.get());
  cairo_fill_preserve(cr);
  SetColour(cr, P.indigoDark);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // Two rows of wave scales on the cloth.
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, P.indigoLight, 0.7);
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 4; ++i) {
      const double cx = 8.0 + i * 5.0 + (row == 1 ? 2.5 : 0.0);
      const double cy = 8.0 + row * 5.0;
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, 2.2, M_PI, 2 * M_PI);
    }
  }
  cairo_stroke(cr);
  // The folded-back flap and its shadow on the cloth.
  cairo_move_to(cr, 28, 13);
  cairo_line_to(cr, 15, 26);
  cairo_line_to(cr, 14, 12);
  cairo_close_path(cr);
  SetColour(cr, Colour{0, 0, 0}, 0.25);
  cairo_fill(cr);
  cairo_move_to(cr, 28, 13);
  cairo_line_to(cr, 15, 26);
  cairo_line_to(cr, 15, 13);
  cairo_close_path(cr);
  PatternHandle lining(cairo_pattern_create_linear(21.5, 19.5, 16, 14));
  AddStop(lining.get(), 0.0, P.liningDark);
  AddStop(lining.get(), 1.0, P.liningLight);
  cairo_set_source(cr, lining.get());
  cairo_fill_preserve(cr);
  SetColour(cr, P.liningDark);
  cairo_stroke(cr);
  // The rod.
  cairo_rectangle(cr, 1, 0, 30, 2.5);
  SetColour(cr, P.woodDark);
  cairo_fill(cr);
}

}  // namespace

PalettisedImage DrawProgramIcon() {
  SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kIconSize, kIconSize));
  ContextHandle context = NewContext(surface.get());
  DrawIcon(context.get());
  return Palettise(FromSurface(surface.get()));
}

}  // namespace art
