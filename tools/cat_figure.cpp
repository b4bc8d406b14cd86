// Art generator: the character, a ginger cat sitting on its cushion beside the painting.
#include "cat_figure.h"

#include <cmath>

#include "art_parameters.h"
#include "computed_mask.h"

namespace art {

namespace {

// Paints the cat in layers, from the body at the back to the whiskers in front, so that later
// parts hide the joins of earlier ones. A typical shape builds a path, fills it while keeping the
// path, then has Outline stroke it, which empties the path for the next shape. Horizontal
// positions are measured from kCentreX while vertical ones are fixed numbers, so the figure
// follows kCatBox sideways but not up or down. The fur gradients are placed in the same
// coordinates, not per shape, so separate pieces painted with one of them match where they meet.
const Palette& P = kPalette;

constexpr double kCentreX = kCatBox.x + kCatBox.width / 2.0;
constexpr double kHeadY = 250.0;
constexpr double kEyeY = 252.0;
// Distance of each eye from the centre line, so the two eyes stand 64 apart.
constexpr double kEyeSpacing = 32.0;
constexpr double kOutline = 2.4;

// The fur of the head: lit from the upper left. Also paints the eyelids, so they match.
PatternHandle HeadFur() {
  // Cairo extends a gradient's last colour past its outer circle, so the ear tips, about 101 from
  // the centre, stay furDark beyond radius 92.
  PatternHandle fur(cairo_pattern_create_radial(kCentreX - 26, kHeadY - 38, 6, kCentreX, kHeadY, 92));
  AddStop(fur.get(), 0.0, P.furLight);
  AddStop(fur.get(), 0.55, P.fur);
  AddStop(fur.get(), 1.0, P.furDark);
  return fur;
}

PatternHandle BodyFur() {
  PatternHandle fur(cairo_pattern_create_linear(kCentreX - 80, 300, kCentreX + 90, 410));
  AddStop(fur.get(), 0.0, P.furLight);
  AddStop(fur.get(), 0.5, P.fur);
  AddStop(fur.get(), 1.0, P.furDark);
  return fur;
}

// Uses up the current path, so it comes last for a shape. Its round caps and joins stay set
// afterwards; the ear tufts and whiskers, which set only colour and width, get their round ends
// that way.
void Outline(cairo_t* cr, double width = kOutline) {
  SetColour(cr, P.ink);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Keeps the path for a following Outline; without that call the next shape would be added to this
// one.
void FillWith(cairo_t* cr, const PatternHandle& pattern) {
  cairo_set_source(cr, pattern.get());
  cairo_fill_preserve(cr);
}

// Runs from the crown at y 192 down the right side to the chin at 312 and back up the left. The
// left half mirrors the right point by point, so a change on one side needs its twin on the other.
void HeadPath(cairo_t* cr) {
  const double x = kCentreX;
  cairo_new_path(cr);
  cairo_move_to(cr, x, 192);
  cairo_curve_to(cr, x + 56, 192, x + 78, 218, x + 79, 246);
  // A tuft of cheek fur on each side.
  cairo_curve_to(cr, x + 84, 254, x + 90, 262, x + 92, 268);
  cairo_curve_to(cr, x + 86, 268, x + 82, 268, x + 80, 270);
  cairo_curve_to(cr, x + 84, 276, x + 84, 280, x + 82, 284);
  cairo_curve_to(cr, x + 76, 284, x + 72, 283, x + 70, 284);
  cairo_curve_to(cr, x + 56, 304, x + 30, 312, x, 312);
  cairo_curve_to(cr, x - 30, 312, x - 56, 304, x - 70, 284);
  cairo_curve_to(cr, x - 72, 283, x - 76, 284, x - 82, 284);
  cairo_curve_to(cr, x - 84, 280, x - 84, 276, x - 80, 270);
  cairo_curve_to(cr, x - 82, 268, x - 86, 268, x - 92, 268);
  cairo_curve_to(cr, x - 90, 262, x - 84, 254, x - 79, 246);
  cairo_curve_to(cr, x - 78, 218, x - 56, 192, x, 192);
  cairo_close_path(cr);
}

// Multiplying the offsets by side, -1 or 1, mirrors one ear into the other. The straight base of
// each ear lies inside the head's outline, so DrawHead has to come later to cover it.
void DrawEars(cairo_t* cr) {
  for (int side = -1; side <= 1; side += 2) {
    const double x = kCentreX;
    cairo_new_path(cr);
    cairo_move_to(cr, x + side * 74, 232);
    cairo_curve_to(cr, x + side * 74, 206, x + side * 70, 186, x + side * 66, 172);
    cairo_curve_to(cr, x + side * 63, 168, x + side * 58, 168, x + side * 54, 172);
    cairo_curve_to(cr, x + side * 44, 180, x + side * 32, 190, x + side * 20, 200);
    cairo_close_path(cr);
    PatternHandle fur = HeadFur();
    FillWith(cr, fur);
    Outline(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + side * 66, 224);
    cairo_curve_to(cr, x + side * 66, 204, x + side * 64, 190, x + side * 61, 180);
    cairo_curve_to(cr, x + side * 52, 186, x + side * 42, 194, x + side * 34, 202);
    cairo_close_path(cr);
    PatternHandle inner(cairo_pattern_create_linear(0, 178, 0, 224));
    AddStop(inner.get(), 0.0, Mix(P.pink, P.ink, 0.15));
    AddStop(inner.get(), 1.0, P.pink);
    cairo_set_source(cr, inner.get());
    cairo_fill(cr);
    // Tufts of fur inside the ear.
    for (int i = 0; i < 3; ++i) {
      // The lower ends fall within the head and are covered by it later; at most the tips stay in
      // view.
      cairo_move_to(cr, x + side * (44 + i * 6), 220 - i * 2);
      cairo_line_to(cr, x + side * (52 + i * 4), 200 - i * 4);
    }
    SetColour(cr, P.cream, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void DrawHead(cairo_t* cr) {
  const double x = kCentreX;
  HeadPath(cr);
  PatternHandle fur = HeadFur();
  FillWith(cr, fur);
  Outline(cr);
  // Tabby stripes: three on the brow, two on each cheek.
  SetColour(cr, P.furDark);
  // Each row holds an offset from the centre, the y of the base and a depth. The curve gets only
  // halfway to its control point: the first stripe starts at 196, has its control at 214 + 4 =
  // 218, and so ends at 207.
  const double brow[][3] = {{-15, 196, 214}, {0, 193, 220}, {15, 196, 214}};
  for (const auto& s : brow) {
    cairo_move_to(cr, x + s[0] - 4, s[1]);
    QuadraticTo(cr, x + s[0], s[2] + 4, x + s[0] + 4, s[1]);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 2; ++i) {
      const double y = 262 + i * 9;
      // Wedges with their base at 80 and their control at 68, so the point lies halfway, at 74.
      // They are still filled with the furDark set for the brow.
      cairo_move_to(cr, x + side * 80, y - 3);
      QuadraticTo(cr, x + side * 68, y, x + side * 80, y + 3);
      cairo_close_path(cr);
    }
  }
  cairo_fill(cr);
  // The white muzzle and chin.
  cairo_new_path(cr);
  cairo_arc(cr, x - 13, 282, 16, 0, 2 * M_PI);
  // Starts a separate contour; otherwise cairo_arc would draw a line from the end of the first
  // circle to the start of the second.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + 13, 282, 16, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  Ellipse(cr, x, 296, 18, 14);
  SetColour(cr, P.cream);
  cairo_fill(cr);
  // Nose and mouth.
  cairo_move_to(cr, x - 7, 270);
  cairo_curve_to(cr, x - 4, 268, x + 4, 268, x + 7, 270);
  cairo_curve_to(cr, x + 6, 274, x + 2, 277, x, 278);
  cairo_curve_to(cr, x - 2, 277, x - 6, 274, x - 7, 270);
  cairo_close_path(cr);
  SetColour(cr, Hex(0xE27B86));
  cairo_fill_preserve(cr);
  Outline(cr, 1.4);
  // The stem starts at the nose's lowest point and ends at 284, where the two halves of the mouth
  // meet.
  cairo_move_to(cr, x, 278);
  cairo_line_to(cr, x, 284);
  cairo_move_to(cr, x - 11, 284);
  cairo_curve_to(cr, x - 8, 289, x - 2, 289, x, 284);
  cairo_curve_to(cr, x + 2, 289, x + 8, 289, x + 11, 284);
  Outline(cr, 1.8);
}

void DrawWhiskers(cairo_t* cr) {
  const double x = kCentreX;
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 3; ++i) {
      const double y = 280 + i * 6;
      // The ends are spaced 12 apart against 6 at the muzzle, so the whiskers fan out: 280, 286,
      // 292 become 270, 282, 294.
      const double endY = 270 + i * 12;
      cairo_move_to(cr, x + side * 26, y);
      QuadraticTo(cr, x + side * 66, y - 6 + i * 2, x + side * 102, endY);
    }
  }
  // One stroke for all six lines, so the translucent ink does not darken where they might overlap.
  SetColour(cr, P.ink, 0.75);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
}

// An open eye: the dark rim, the green iris, the pupil looking towards the painting and two
// catch lights.
void DrawOpenEye(cairo_t* cr, double cx, double cy, double radius, double pupilWidth,
                 double pupilHeight, bool sparkle) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  PatternHandle iris(cairo_pattern_create_radial(cx - 3, cy + 4, 1, cx, cy, radius));
  AddStop(iris.get(), 0.0, Mix(P.eyeGreen, Hex(0xE8F07A), 0.45));
  AddStop(iris.get(), 0.65, P.eyeGreen);
  AddStop(iris.get(), 1.0, P.eyeDeep);
  cairo_set_source(cr, iris.get());
  cairo_fill_preserve(cr);
  Outline(cr, 2.6);
  // The shift goes to the right in both eyes, not mirrored, so they look the same way; at radius
  // 15 it is 2.7.
  const double px = cx + radius * 0.18;
  Ellipse(cr, px, cy, pupilWidth, pupilHeight);
  SetColour(cr, P.pupil);
  cairo_fill(cr);
  cairo_arc(cr, cx - radius * 0.3, cy - radius * 0.36, radius * 0.27, 0, 2 * M_PI);
  SetColour(cr, Colour{1, 1, 1});
  cairo_fill(cr);
  cairo_arc(cr, cx + radius * 0.36, cy + radius * 0.34, radius * 0.13, 0, 2 * M_PI);
  SetColour(cr, Colour{1, 1, 1}, 0.9);
  cairo_fill(cr);
  if (sparkle) {
    // A four-pointed star of wonder beside the big catch light.
    const double sx = cx + radius * 0.3;
    const double sy = cy - radius * 0.45;
    const double s = radius * 0.26;
    cairo_move_to(cr, sx, sy - s);
    // With the star's centre as the control point of every side, the sides bend inwards and leave
    // four sharp points.
    QuadraticTo(cr, sx, sy, sx + s, sy);
    QuadraticTo(cr, sx, sy, sx, sy + s);
    QuadraticTo(cr, sx, sy, sx - s, sy);
    QuadraticTo(cr, sx, sy, sx, sy - s);
    cairo_close_path(cr);
    SetColour(cr, Colour{1, 1, 1});
    cairo_fill(cr);
  }
}

void DrawEyes(cairo_t* cr, EyeLook look) {
  constexpr double kRadius = 15.0;
  for (int side = -1; side <= 1; side += 2) {
    const double cx = kCentreX + side * kEyeSpacing;
    const double cy = kEyeY;
    // There is no default case: a new EyeLook value needs its own case here, or the face gets no
    // eyes.
    switch (look) {
      case EyeLook::kOpen:
        DrawOpenEye(cr, cx, cy, kRadius, 5.0, 10.5, false);
        break;
      case EyeLook::kHalfClosed: {
        DrawOpenEye(cr, cx, cy, kRadius, 5.0, 10.5, false);
        // The upper lid, in the head's fur, down to just above the middle.
        cairo_new_path(cr);
        // From pi to 2 pi is the upper half, as y grows downwards. The radius of 16.6 covers the
        // rim's ink, which reaches 15 + 1.3 = 16.3.
        cairo_arc(cr, cx, cy, kRadius + 1.6, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + kRadius + 1.6, cy + 1);
        // The lid's edge sags from cy + 1 at the sides to cy + 3 in the middle.
        QuadraticTo(cr, cx, cy + 5, cx - kRadius - 1.6, cy + 1);
        cairo_close_path(cr);
        PatternHandle fur = HeadFur();
        cairo_set_source(cr, fur.get());
        cairo_fill(cr);
        cairo_new_path(cr);
        // Inks the lower rim again, because the lid's fill has painted over its upper ends, and
        // adds the lid's edge in the same stroke.
        cairo_arc(cr, cx, cy, kRadius, 0, M_PI);
        cairo_move_to(cr, cx - kRadius - 1, cy + 1);
        QuadraticTo(cr, cx, cy + 5, cx + kRadius + 1, cy + 1);
        Outline(cr, 2.6);
        break;
      }
      case EyeLook::kClosed: {
        cairo_new_path(cr);
        // The disc has the same gradient as the head beneath it, so its edge does not show.
        cairo_arc(cr, cx, cy, kRadius + 1.8, 0, 2 * M_PI);
        PatternHandle fur = HeadFur();
        cairo_set_source(cr, fur.get());
        cairo_fill(cr);
        // A contented curve with a little lash at the outer end.
        cairo_move_to(cr, cx - kRadius + 1, cy + 1);
        QuadraticTo(cr, cx, cy + 11, cx + kRadius - 1, cy + 1);
        // Only the lash is multiplied by side, which puts it at the outer end of each eye.
        cairo_move_to(cr, cx + side * (kRadius - 1), cy + 1);
        cairo_line_to(cr, cx + side * (kRadius + 3), cy - 2);
        Outline(cr, 2.8);
        break;
      }
      case EyeLook::kWide:
        // A larger eye with a smaller pupil: radius 18.5 instead of 15, and a pupil height of 5.0
        // instead of 10.5.
        DrawOpenEye(cr, cx, cy - 1, kRadius + 3.5, 4.0, 5.0, true);
        break;
    }
  }
  if (look == EyeLook::kWide) {
    // Rosy cheeks of delight.
    for (int side = -1; side <= 1; side += 2) {
      Ellipse(cr, kCentreX + side * 52, 276, 10, 5);
      SetColour(cr, Hex(0xF07A7A), 0.45);
      cairo_fill(cr);
    }
  }
}

void DrawBody(cairo_t* cr) {
  const double x = kCentreX;
  PatternHandle fur = BodyFur();
  // Haunches behind the body.
  for (int side = -1; side <= 1; side += 2) {
    // The body is filled afterwards and hides the inner part of each haunch.
    Ellipse(cr, x + side * 58, 388, 34, 26);
    FillWith(cr, fur);
    Outline(cr);
  }
  cairo_new_path(cr);
  // The top edge at 296 lies behind the head, whose chin reaches 312, so its outline is not seen.
  cairo_move_to(cr, x - 44, 296);
  cairo_curve_to(cr, x - 62, 330, x - 76, 372, x - 70, 410);
  cairo_line_to(cr, x + 70, 410);
  cairo_curve_to(cr, x + 76, 372, x + 62, 330, x + 44, 296);
  cairo_close_path(cr);
  FillWith(cr, fur);
  Outline(cr);
  // Stripes along the flanks.
  SetColour(cr, P.furDark, 0.8);
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 3; ++i) {
      const double y = 330 + i * 20;
      // The stripes start 3 further out on each row, keeping to the flank as the body widens.
      cairo_move_to(cr, x + side * (60 + i * 3), y - 4);
      QuadraticTo(cr, x + side * (44 + i * 2), y + 2, x + side * (62 + i * 3), y + 6);
      cairo_close_path(cr);
    }
  }
  cairo_fill(cr);
  // The pale chest and the front legs.
  Ellipse(cr, x, 340, 32, 44);
  SetColour(cr, P.cream);
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, x + side * 8, 350);
    cairo_curve_to(cr, x + side * 8, 380, x + side * 8, 396, x + side * 8, 404);
    cairo_line_to(cr, x + side * 36, 404);
    cairo_curve_to(cr, x + side * 36, 390, x + side * 38, 366, x + side * 34, 348);
    cairo_close_path(cr);
    // Shades from the inner edge of the leg to the outer one; side reverses the direction for the
    // left leg.
    PatternHandle leg(cairo_pattern_create_linear(x + side * 8, 0, x + side * 36, 0));
    AddStop(leg.get(), 0.0, P.cream);
    AddStop(leg.get(), 1.0, P.creamShade);
    cairo_set_source(cr, leg.get());
    cairo_fill(cr);
    // Only the outer edge is inked, so the top of the leg blends into the chest. A single line
    // after the loop parts the two legs.
    cairo_move_to(cr, x + side * 36, 404);
    cairo_curve_to(cr, x + side * 36, 390, x + side * 38, 366, x + side * 34, 348);
    Outline(cr, 2.0);
  }
  cairo_move_to(cr, x, 372);
  cairo_line_to(cr, x, 404);
  Outline(cr, 1.6);
  // Paws, with toes.
  for (int side = -1; side <= 1; side += 2) {
    const double px = x + side * 22;
    // Centred on the leg's lower end at 404, so the paw covers that edge.
    Ellipse(cr, px, 404, 17, 10);
    SetColour(cr, P.cream);
    cairo_fill_preserve(cr);
    Outline(cr, 2.0);
    for (int toe = -1; toe <= 1; toe += 2) {
      cairo_move_to(cr, px + toe * 5, 400);
      cairo_line_to(cr, px + toe * 5, 407);
    }
    Outline(cr, 1.3);
  }
  // The shadow that the head casts on the chest.
  PaintComputedMask(
      cr, static_cast<int>(x - 60), 296, 120, 40,
      [&](double px, double py) {
        // The shadow's upper edge follows the chin: 308 in the middle, 318 at 60 to either side.
        // Below it the strength falls from 0.28 through 0.14 at 7 down to nothing at 14, so the
        // lowest point, 332, still fits in the mask, which ends at 336.
        const double d = py - (308 + std::pow((px - x) / 60.0, 2) * 10);
        if (d < 0) return 0.0;
        return 0.28 * (1.0 - SmoothStep(0.0, 14.0, d)) * (1.0 - SmoothStep(40.0, 60.0, std::fabs(px - x)));
      },
      Colour{0.35, 0.15, 0.05});
}

void DrawTail(cairo_t* cr) {
  const double x = kCentreX;
  // Stroking empties the path, so the tail is built anew for each of its two strokes.
  auto tailPath = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, x + 84, 396);
    cairo_curve_to(cr, x + 90, 420, x + 30, 420, x - 30, 416);
    cairo_curve_to(cr, x - 60, 414, x - 78, 410, x - 84, 398);
  };
  tailPath();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 17.0);
  SetColour(cr, P.ink);
  cairo_stroke(cr);
  tailPath();
  // The narrower stroke leaves (17.0 - 12.4) / 2 = 2.3 of ink on each side, close to kOutline.
  cairo_set_line_width(cr, 12.4);
  SetColour(cr, P.fur);
  cairo_stroke(cr);
  // Rings along the tail, and its pale tip.
  const double rings[] = {x + 60, x + 20, x - 20};
  for (double rx : rings) {
    // The ring heights are set by hand to sit on the tail's curve, so they must be adjusted if
    // tailPath changes. A half height of 6 keeps them within the fur's 6.2.
    const double ry = rx > x ? 414 : 416;
    Ellipse(cr, rx, ry, 3, 6);
    SetColour(cr, P.furDark);
    cairo_fill(cr);
  }
  cairo_arc(cr, x - 82, 400, 6.0, 0, 2 * M_PI);
  SetColour(cr, P.cream);
  cairo_fill(cr);
}

void DrawCollar(cairo_t* cr) {
  const double x = kCentreX;
  cairo_new_path(cr);
  cairo_move_to(cr, x - 46, 298);
  // The upper edge dips to 312 and the lower one to 320 in the middle, which makes a band 8 deep;
  // the bell, centred at 322, hangs over its lower edge.
  QuadraticTo(cr, x, 326, x + 46, 298);
  cairo_line_to(cr, x + 44, 306);
  QuadraticTo(cr, x, 334, x - 44, 306);
  cairo_close_path(cr);
  SetColour(cr, P.lining);
  cairo_fill_preserve(cr);
  Outline(cr, 1.8);
  // The bell.
  cairo_arc(cr, x, 322, 7.5, 0, 2 * M_PI);
  PatternHandle bell(cairo_pattern_create_radial(x - 2.5, 319, 1, x, 322, 7.5));
  AddStop(bell.get(), 0.0, P.goldLight);
  AddStop(bell.get(), 1.0, P.gold);
  cairo_set_source(cr, bell.get());
  cairo_fill_preserve(cr);
  Outline(cr, 1.6);
  cairo_move_to(cr, x - 4.5, 322);
  cairo_line_to(cr, x + 4.5, 322);
  cairo_move_to(cr, x, 322);
  cairo_line_to(cr, x, 327);
  Outline(cr, 1.3);
}

}  // namespace

// The order matters: the tail passes in front of the paws, and the head covers the top of the
// collar. The cairo state is not saved, so the colour, line width and caps are changed on return.
void DrawCat(cairo_t* cr, EyeLook eyes) {
  DrawBody(cr);
  DrawTail(cr);
  DrawCollar(cr);
  DrawEars(cr);
  DrawHead(cr);
  DrawEyes(cr, eyes);
  DrawWhiskers(cr);
}

}  // namespace art
