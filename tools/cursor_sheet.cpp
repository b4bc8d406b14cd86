// Art generator: the cursor sheet.
#include "cursor_sheet.h"

#include <cmath>
#include <vector>

#include "art_parameters.h"

namespace art {

namespace {

const Palette& P = kPalette;

constexpr int kCell = 32;
constexpr double kInk = 1.6;  // outline width on each side of a part

// A part of a hand: a capsule from (x0, y0) to (x1, y1), or, with `round` false, a rounded box.
struct HandPart {
  double x0, y0, x1, y1, width;
};

struct HandShape {
  std::vector<HandPart> parts;
  double pinchX, pinchY;  // the point that grips, or the tip that points
  double cuffX, cuffY;    // centre of the wrist
};

// Right hand seen from the back, fingers up, open.
HandShape OpenHand(double spread) {
  HandShape h;
  h.parts = {
      {-2.5, 0.5, 2.5, 2.5, 11.5},                          // palm
      {-4.0, -4.0, -4.0 - 3.0 * spread, -13.5, 3.6},       // index
      {-1.0, -4.5, -1.0 - 0.8 * spread, -15.0, 3.7},       // middle
      {2.0, -4.0, 2.0 + 1.2 * spread, -13.5, 3.5},         // ring
      {4.5, -2.5, 4.5 + 3.0 * spread, -10.0, 3.1},         // little
      {-5.5, 2.5, -9.5 - 2.0 * spread, -3.0 - spread, 3.8},  // thumb
      {0.0, 6.0, 0.0, 9.0, 8.0},                           // wrist
  };
  h.pinchX = -4.0 - 3.0 * spread - 0.6;
  h.pinchY = -15.2;
  h.cuffX = 0.0;
  h.cuffY = 10.5;
  return h;
}

// Right hand seen from the back, gripping: the fingers curl over the held edge at the top, the
// thumb lies along the side.
HandShape GrippingHand() {
  HandShape h;
  h.parts = {
      {0.0, -1.5, 0.0, 3.0, 13.0},     // back of the hand
      {-4.6, -7.2, -4.6, -4.0, 3.5},   // index, curled over
      {-1.5, -7.8, -1.5, -4.0, 3.5},   // middle
      {1.6, -7.6, 1.6, -4.0, 3.5},     // ring
      {4.6, -6.6, 4.6, -3.5, 3.2},     // little
      {-6.8, 4.0, -8.6, -3.5, 3.9},    // thumb
      {0.0, 8.0, 0.0, 10.0, 8.0},      // wrist
  };
  h.pinchX = -0.5;
  h.pinchY = -10.0;
  h.cuffX = 0.0;
  h.cuffY = 10.5;
  return h;
}

void Capsule(cairo_t* cr, const HandPart& p) {
  cairo_move_to(cr, p.x0, p.y0);
  cairo_line_to(cr, p.x1, p.y1);
}

// Sets up the hand's own frame: its pinch point on (x, y), the hand pointing along `angle`
// (radians, screen coordinates, 0 to the right), at `scale`; `mirror` makes it a left hand.
void EnterHandFrame(cairo_t* cr, const HandShape& hand, double x, double y, double angle, bool mirror,
                    double scale) {
  cairo_translate(cr, x, y);
  const double own = std::atan2(hand.pinchY, hand.pinchX * (mirror ? -1.0 : 1.0));
  cairo_rotate(cr, angle - own);
  cairo_scale(cr, mirror ? -scale : scale, scale);
  cairo_translate(cr, -hand.pinchX, -hand.pinchY);
}

// The top-left corner of the box around the hand's outline, as EnterHandFrame places it.
void HandTopLeft(const HandShape& hand, double angle, bool mirror, double scale, double& left,
                 double& top) {
  SurfaceHandle scratch = NewLayerSurface(1, 1);
  ContextHandle context = NewContext(scratch.get());
  cairo_t* cr = context.get();
  EnterHandFrame(cr, hand, 0, 0, angle, mirror, scale);
  left = 1e9;
  top = 1e9;
  for (const HandPart& p : hand.parts) {
    const double reach = p.width / 2.0 + kInk;
    for (int end = 0; end < 2; ++end) {
      for (int k = 0; k < 16; ++k) {
        double px = (end == 0 ? p.x0 : p.x1) + reach * std::cos(k * M_PI / 8.0);
        double py = (end == 0 ? p.y0 : p.y1) + reach * std::sin(k * M_PI / 8.0);
        cairo_user_to_device(cr, &px, &py);
        left = std::fmin(left, px);
        top = std::fmin(top, py);
      }
    }
  }
}

// Draws `hand` as EnterHandFrame places it.
void DrawHand(cairo_t* cr, const HandShape& hand, double x, double y, double angle, bool mirror,
              double scale = 1.0) {
  cairo_save(cr);
  EnterHandFrame(cr, hand, x, y, angle, mirror, scale);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Every outline first, then every fill, so the parts merge into one silhouette.
  for (const HandPart& p : hand.parts) {
    Capsule(cr, p);
    cairo_set_line_width(cr, p.width + 2.0 * kInk);
    SetColour(cr, P.ink);
    cairo_stroke(cr);
  }
  for (const HandPart& p : hand.parts) {
    Capsule(cr, p);
    cairo_set_line_width(cr, p.width);
    SetColour(cr, P.skin);
    cairo_stroke(cr);
  }
  // Lines between neighbouring fingers.
  for (size_t i = 1; i + 1 < hand.parts.size() && i <= 4; ++i) {
    const HandPart& a = hand.parts[i];
    const HandPart& b = hand.parts[i + 1];
    if (i == 4) break;
    cairo_move_to(cr, (a.x1 + b.x1) / 2.0, (a.y1 + b.y1) / 2.0 + 0.5);
    cairo_line_to(cr, (a.x0 + b.x0) / 2.0 + ((a.x1 + b.x1) - (a.x0 + b.x0)) * 0.1, (a.y0 + b.y0) / 2.0 - 0.5);
  }
  SetColour(cr, P.ink, 0.8);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // A little shade on the far side of the palm.
  cairo_save(cr);
  cairo_rectangle(cr, 1.5, -3.0, 8.0, 10.0);
  cairo_clip(cr);
  Capsule(cr, hand.parts[0]);
  cairo_set_line_width(cr, hand.parts[0].width);
  SetColour(cr, P.skinShade, 0.7);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The cuff of a sleeve at the wrist.
  RoundedRectangle(cr, hand.cuffX - 6.5, hand.cuffY - 1.0, 13.0, 6.0, 1.5);
  SetColour(cr, Colour{1, 1, 1});
  cairo_fill_preserve(cr);
  SetColour(cr, P.ink);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The grab hint: a golden arrow pointing up-left at the cell's corner, with a spark.
void DrawGrabHint(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  auto arrow = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, 3.0, 3.0);
    cairo_line_to(cr, 14.0, 4.5);
    cairo_line_to(cr, 10.5, 8.0);
    cairo_line_to(cr, 24.0, 21.5);
    cairo_line_to(cr, 21.5, 24.0);
    cairo_line_to(cr, 8.0, 10.5);
    cairo_line_to(cr, 4.5, 14.0);
    cairo_close_path(cr);
  };
  arrow();
  SetColour(cr, P.ink);
  cairo_set_line_width(cr, 3.2);
  cairo_stroke(cr);
  arrow();
  PatternHandle shine(cairo_pattern_create_linear(3, 3, 24, 24));
  AddStop(shine.get(), 0.0, P.goldLight);
  AddStop(shine.get(), 1.0, P.gold);
  cairo_set_source(cr, shine.get());
  cairo_fill(cr);
  // Spark lines around the arrow's tail.
  const double sparks[][4] = {{26.5, 15.0, 29.5, 13.5}, {15.0, 26.5, 13.5, 29.5}, {26.5, 26.5, 29.0, 29.0}};
  for (const auto& s : sparks) {
    cairo_move_to(cr, s[0], s[1]);
    cairo_line_to(cr, s[2], s[3]);
    SetColour(cr, P.ink);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke_preserve(cr);
    SetColour(cr, P.goldLight);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
}

// Draws one cell with `draw` in cell coordinates and adds it to the sheet.
template <typename Draw>
void AddCell(PixelImage& sheet, int column, int row, Draw draw) {
  SurfaceHandle layer = NewLayerSurface(kCell, kCell);
  ContextHandle context = NewContext(layer.get());
  // Only the first 31 columns and rows of a cell are ever drawn.
  cairo_rectangle(context.get(), 0, 0, kCell - 1, kCell - 1);
  cairo_clip(context.get());
  draw(context.get());
  const PixelImage cell = KeyedByCoverage(layer.get(), 0.5, kKeyColour);
  sheet.PasteKeyed(cell, column * kCell, row * kCell, kKeyColour);
}

}  // namespace

PixelImage DrawCursorSheet() {
  PixelImage sheet(4 * kCell, 2 * kCell, kKeyColour);
  AddCell(sheet, 2, 0, [](cairo_t* cr) { DrawGrabHint(cr); });
  // Open hand: its fingertip is the pointer, at the cell's top-left corner.
  AddCell(sheet, 0, 1, [](cairo_t* cr) {
    const HandShape hand = OpenHand(0.45);
    const double angle = -0.7 * M_PI;
    double left = 0;
    double top = 0;
    HandTopLeft(hand, angle, false, 0.92, left, top);
    DrawHand(cr, hand, 0.4 - left, 0.4 - top, angle, false, 0.92);
  });
  // Over the corner: the hand reaches left, to the pointer at the middle of the left edge.
  AddCell(sheet, 1, 1, [](cairo_t* cr) { DrawHand(cr, OpenHand(0.35), 1.5, 16.0, M_PI, false, 0.9); });
  // Grabbing: thumb and finger pinch the corner at the middle of the left edge.
  AddCell(sheet, 2, 1, [](cairo_t* cr) { DrawHand(cr, GrippingHand(), 1.0, 16.0, M_PI, true, 0.95); });
  // Second hand, the left one: it pinches the other corner at the middle of the top edge.
  AddCell(sheet, 3, 1, [](cairo_t* cr) { DrawHand(cr, GrippingHand(), 16.0, 1.0, -0.5 * M_PI, true); });
  return sheet;
}

}  // namespace art
