// The round picture buttons (each carries its own icon or label, since no screen writes
// on them), the two slider knobs and the slider's track. The round body is about 108
// pixels across, the size of the button's hot square, with a soft shadow round it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "pictures/kit/exact_math.h"
#include "pictures/kit/light.h"
#include "pictures/kit/shapes.h"
#include "pictures/lettering_styles.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

using Distance = std::function<double(double, double)>;

// Builds the round body on a 128 x 128 canvas in four layers, each composited over the last, so
// their order matters: a shadow 3 pixels lower than the body, the disc of radius 54, a thin dark
// line at radius 49 between rim and face, and the gloss.
Canvas Body(Rgba light, Rgba base, Rgba dark) {
  Canvas c(128, 128);
  // Shadow.
  c.Over(
      0, 0, 128, 128,
      [](float x, float y) { return 0.5f * SoftCoverage(CircleDistance(x, y, 64, 67, 56), 8); },
      [](float, float) { return Colour(0, 0, 16); });
  // Rim and face.
  c.Over(
      0, 0, 128, 128, [](float x, float y) { return Coverage(CircleDistance(x, y, 64, 64, 54)); },
      [=](float x, float y) {
        // Pixels farther than 49 from the centre form the rim, graded from pale at the top to dark
        // blue at the bottom over rows 10 to 118.
        const double r = std::sqrt((x - 64.0) * (x - 64.0) + (y - 64.0) * (y - 64.0));
        if (r > 49)
          return Lerp(Colour(235, 240, 255), Colour(70, 80, 120),
                      static_cast<float>(Clamp01((y - 10) / 108.0)));
        // The face runs from light to base over its upper half and from base to dark over its
        // lower half; for example, row 64 gives down = 0.5, which is exactly base.
        const float down = static_cast<float>(Clamp01((y - 14) / 100.0));
        Rgba c = down < 0.5f ? Lerp(light, base, down * 2) : Lerp(base, dark, (down - 0.5f) * 2);
        return c;
      });
  // Taking the absolute distance and subtracting 0.8 gives a line about 1.6 pixels wide centred on
  // radius 49.
  c.Over(
      0, 0, 128, 128,
      [](float x, float y) { return Coverage(std::fabs(CircleDistance(x, y, 64, 64, 49)) - 0.8); },
      [=](float, float) { return dark; });
  // The glossy shine over the upper half.
  c.Over(
      0, 0, 128, 128,
      [](float x, float y) {
        // An ellipse centred at (64, 38) with half-axes 40 and 24: full shine inside 0.6 of its
        // size, fading to none at its edge, peaking at 0.45 opacity and cut off by row 62.
        const double u = (x - 64) / 40.0, v = (y - 38) / 24.0;
        return static_cast<float>(0.45 * Smoothstep(1.0, 0.6, std::sqrt(u * u + v * v)) *
                                  Clamp01((62 - y) / 20.0));
      },
      [](float, float) { return Colour(255, 255, 255); });
  return c;
}

// A white icon with a dark edge and a soft shadow, given by its signed distance.
void Icon(Canvas& c, const Distance& d) {
  // The shadow samples the shape 1.5 pixels right and 2.5 down, grown by 2 pixels, at half
  // strength; d is taken as negative inside the shape, so subtracting grows it.
  c.Over(
      0, 0, 128, 128,
      [&](float x, float y) { return 0.5f * SoftCoverage(d(x - 1.5, y - 2.5) - 2, 3); },
      [](float, float) { return Colour(0, 0, 20); });
  // The outline is the shape grown by 2.2 pixels; the white fill drawn next covers its middle,
  // leaving a 2.2-pixel dark band.
  c.Over(
      0, 0, 128, 128, [&](float x, float y) { return Coverage(d(x, y) - 2.2); },
      [](float, float) { return Colour(20, 20, 50); });
  // The fill grades from white at row 30 to pale blue at row 100.
  c.Over(
      0, 0, 128, 128, [&](float x, float y) { return Coverage(d(x, y)); },
      [](float, float y) {
        return Lerp(Colour(255, 255, 255), Colour(215, 225, 245),
                    static_cast<float>(Clamp01((y - 30) / 70.0)));
      });
}

// Distance to a polyline is the smallest distance to any of its segments; subtracting half_width
// gives a stroke with round ends. With fewer than two points it returns about 1e30, far outside
// everything.
double Stroke(double x, double y, const std::vector<Point>& line, double half_width) {
  double best = 1e30;
  for (size_t i = 1; i < line.size(); ++i)
    best = std::min(best, SegmentDistance(x, y, line[i - 1], line[i]));
  return best - half_width;
}

// A ring arc whose middle is at angle `centre` (0 up, clockwise), `half_span` either side.
double Arc(double x, double y, double cx, double cy, double radius, double half_width,
           double centre, double half_span) {
  // The angle comes from Atan2(dx, -dy), so 0 points up and grows clockwise with y downward. off
  // is then folded into 0..pi as the shorter way round. Inside the span this is ring distance;
  // outside it, distance to the nearer end point, which rounds the ends.
  const double a = Atan2(x - cx, -(y - cy));
  double off = std::fabs(a - centre);
  if (off > kPi) off = 2 * kPi - off;
  if (off <= half_span) return RingDistance(x, y, cx, cy, radius, half_width);
  // The end points use the same convention: x = cx + r sin, y = cy - r cos.
  const Point end1{cx + radius * Sin(centre + half_span), cy - radius * Cos(centre + half_span)};
  const Point end2{cx + radius * Sin(centre - half_span), cy - radius * Cos(centre - half_span)};
  const double d1 = std::sqrt((x - end1.x) * (x - end1.x) + (y - end1.y) * (y - end1.y));
  const double d2 = std::sqrt((x - end2.x) * (x - end2.x) + (y - end2.y) * (y - end2.y));
  return std::min(d1, d2) - half_width;
}

// The lettering style shared by the NEW GAME, CONTINUE and BUY NOW labels.
LetterStyle Label() {
  return {Colour(255, 255, 255),
          Colour(220, 230, 250),
          Colour(20, 20, 50),
          2,
          Colour(0, 0, 20, 140),
          Colour(0, 0, 0, 0),
          0};
}

Canvas PlayButton() {
  Canvas c = Body(Colour(170, 255, 160), Colour(40, 190, 60), Colour(10, 90, 30));
  // A static local, so the capture-free lambda can use it without capturing.
  static const std::vector<Point> play = {{52, 30}, {52, 66}, {80, 48}};
  Icon(c, [](double x, double y) { return PolygonDistance(x, y, play) - 1.5; });
  // The label sits below the icon, whose triangle spans rows 30 to 66.
  DrawLettering(c, "NEW GAME", 19, 0.85, 64, 86, Label(), 84);
  return c;
}

Canvas ContinueButton() {
  Canvas c = Body(Colour(255, 250, 170), Colour(240, 180, 20), Colour(150, 80, 5));
  // Two triangles meeting at column 64; the minimum of their distances joins them into one shape.
  static const std::vector<Point> a = {{44, 32}, {44, 64}, {64, 48}};
  static const std::vector<Point> b = {{64, 32}, {64, 64}, {84, 48}};
  Icon(c, [](double x, double y) {
    return std::min(PolygonDistance(x, y, a), PolygonDistance(x, y, b)) - 1.5;
  });
  DrawLettering(c, "CONTINUE", 19, 0.85, 64, 86, Label(), 84);
  return c;
}

Canvas TickButton() {
  Canvas c = Body(Colour(170, 255, 160), Colour(40, 190, 60), Colour(10, 90, 30));
  // A three-point polyline with half width 7, so the stroke is 14 pixels wide.
  Icon(c, [](double x, double y) { return Stroke(x, y, {{38, 64}, {56, 82}, {90, 44}}, 7); });
  return c;
}

Canvas CrossButton() {
  Canvas c = Body(Colour(255, 170, 160), Colour(225, 45, 45), Colour(110, 10, 20));
  // The minimum of the two diagonal strokes joins them into one cross.
  Icon(c, [](double x, double y) {
    return std::min(Stroke(x, y, {{44, 44}, {84, 84}}, 7), Stroke(x, y, {{84, 44}, {44, 84}}, 7));
  });
  return c;
}

Canvas PowerButton() {
  Canvas c = Body(Colour(255, 170, 200), Colour(215, 40, 110), Colour(100, 10, 50));
  Icon(c, [](double x, double y) {
    // The arc's middle is at pi (straight down) and it spans 0.78 pi either side, leaving a gap of
    // 0.44 pi at the top; the stem from row 34 to 62 runs through that gap.
    return std::min(Arc(x, y, 64, 66, 25, 5.5, kPi, kPi * 0.78),
                    Stroke(x, y, {{64, 34}, {64, 62}}, 5.5));
  });
  return c;
}

Canvas PersonButton() {
  Canvas c = Body(Colour(200, 190, 255), Colour(100, 80, 230), Colour(40, 25, 120));
  Icon(c, [](double x, double y) {
    const double head = CircleDistance(x, y, 64, 48, 14);
    // Taking the maximum with y - 88 intersects the body with the half-plane above row 88, giving
    // a flat cut at the bottom.
    const double body = std::max(BoxDistance(x, y, 64, 92, 30, 24, 20), y - 88);
    return std::min(head, body);
  });
  return c;
}

Canvas GearButton() {
  Canvas c = Body(Colour(170, 255, 240), Colour(20, 170, 160), Colour(5, 80, 80));
  Icon(c, [](double x, double y) {
    const double dx = x - 64, dy = y - 64;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double a = Atan2(dx, -dy);
    // Eight teeth: the rim steps out where the cosine of 8a is high.
    const double teeth = Smoothstep(0.25, 0.5, Cos(8 * a)) * 7;
    const double outer = r - (24 + teeth);
    const double hole = 9 - r;
    // Taking the maximum with 9 - r removes a disc of radius 9, leaving the axle hole.
    return std::max(outer, hole);
  });
  return c;
}

Canvas FullScreenButton() {
  Canvas c = Body(Colour(170, 220, 255), Colour(30, 120, 230), Colour(10, 45, 120));
  Icon(c, [](double x, double y) {
    double best = 1e30;
    for (int sx = -1; sx <= 1; sx += 2) {
      for (int sy = -1; sy <= 1; sy += 2) {
        // Corners lie at 64 ± 28. For example, sx = 1 and sy = -1 gives corner (92, 36), arms to
        // (78, 36) and (92, 50), and a diagonal to (74, 54).
        const Point corner{64 + 28.0 * sx, 64 + 28.0 * sy};
        best = std::min(
            best,
            Stroke(x, y,
                   {{corner.x - 14.0 * sx, corner.y}, corner, {corner.x, corner.y - 14.0 * sy}},
                   4.5));
        best = std::min(best, Stroke(x, y, {corner, {64 + 10.0 * sx, 64 + 10.0 * sy}}, 4));
      }
    }
    return best;
  });
  return c;
}

Canvas BuyNowButton() {
  Canvas c = Body(Colour(255, 230, 160), Colour(250, 140, 20), Colour(150, 60, 5));
  // This button has no icon, only two lines of larger lettering at rows 50 and 84.
  DrawLettering(c, "BUY", 34, 0.9, 64, 50, Label(), 84);
  DrawLettering(c, "NOW", 34, 0.9, 64, 84, Label(), 84);
  return c;
}

Canvas MusicKnob() {
  Canvas c = Body(Colour(230, 190, 255), Colour(150, 70, 230), Colour(60, 20, 120));
  Icon(c, [](double x, double y) {
    auto head = [&](double cx, double cy) {
      // Dividing the x offset by 1.25 widens each head into an ellipse about 11 pixels across on
      // each side and 9 pixels high.
      const double u = (x - cx) / 1.25, v = y - cy;
      return std::sqrt(u * u + v * v) - 9;
    };
    const double heads = std::min(head(46, 82), head(84, 74));
    // Each stem sits 9 pixels right of its head's centre (46 + 9, 84 + 9), and the beam joins the
    // stem tops.
    const double stems =
        std::min(Stroke(x, y, {{55, 82}, {55, 36}}, 3.5), Stroke(x, y, {{93, 74}, {93, 28}}, 3.5));
    const double beam = Stroke(x, y, {{55, 38}, {93, 30}}, 6);
    return std::min({heads, stems, beam});
  });
  return c;
}

Canvas SpeakerKnob() {
  Canvas c = Body(Colour(170, 255, 230), Colour(20, 180, 140), Colour(5, 85, 70));
  static const std::vector<Point> cone = {{34, 54}, {48, 54}, {66, 38},
                                          {66, 90}, {48, 74}, {34, 74}};
  Icon(c, [](double x, double y) {
    const double speaker = PolygonDistance(x, y, cone) - 1;
    // An angle of pi/2 points right in the Arc convention, so both waves open to the right of the
    // cone, at radii 14 and 26.
    const double wave1 = Arc(x, y, 64, 64, 14, 3.2, kPi / 2, 0.8);
    const double wave2 = Arc(x, y, 64, 64, 26, 3.2, kPi / 2, 0.85);
    return std::min({speaker, wave1, wave2});
  });
  return c;
}

Canvas StarButton(Rgba light, Rgba base, Rgba dark) {
  Canvas c = Body(light, base, dark);
  // Built once, on the first call; both StarButton colourings share it.
  static const std::vector<Point> star = StarPolygon(64, 66, 30, 13, 5, 0);
  Icon(c, [](double x, double y) { return PolygonDistance(x, y, star) - 1; });
  return c;
}

// The slider's groove: the knob travels columns 28 to 228, marked by end caps.
Canvas SliderTrack() {
  // The groove is a rounded box with a vertical gradient. Inside it, a narrower slot shades from
  // dark at column 28 to violet at column 228.
  Canvas c(256, 32);
  c.Over(
      0, 0, 256, 32,
      [](float x, float y) { return Coverage(BoxDistance(x, y, 128, 16, 112, 8, 8)); },
      [](float, float y) {
        return Lerp(Colour(200, 215, 255), Colour(70, 80, 140),
                    static_cast<float>(Clamp01((y - 8) / 16.0)));
      });
  c.Over(
      0, 0, 256, 32,
      [](float x, float y) { return Coverage(BoxDistance(x, y, 128, 16, 108, 4, 4)); },
      [](float x, float) {
        return Lerp(Colour(20, 20, 60), Colour(80, 40, 160),
                    static_cast<float>(Clamp01((x - 28) / 200.0)));
      });
  // There are 11 ticks, 20 pixels apart, at columns 28 to 228 (i = 10 gives 228).
  for (int i = 0; i <= 10; ++i) {
    const double x = 28 + 20 * i;
    c.Over(
        0, 0, 256, 32,
        [x](float px, float py) {
          return 0.6f * Coverage(BoxDistance(px, py, x, 16, 0.8, 2.5, 0.5));
        },
        [](float, float) { return Colour(200, 210, 255); });
  }
  return c;
}

}  // namespace

// Each call renders one picture and stores it under its path; StarButton supplies both the red and
// the blue pictures.
void MakeButtons(PictureSet& set) {
  set.Add("gfx/buttons/button_red.png",
          StarButton(Colour(255, 170, 160), Colour(225, 45, 45), Colour(110, 10, 20)),
          PngType::kRgba);
  set.Add("gfx/buttons/button_green.png", PlayButton(), PngType::kRgba);
  set.Add("gfx/buttons/button_blue.png",
          StarButton(Colour(170, 220, 255), Colour(30, 120, 230), Colour(10, 45, 120)),
          PngType::kRgba);
  set.Add("gfx/buttons/button_yellow.png", ContinueButton(), PngType::kRgba);
  set.Add("gfx/buttons/button_yes.png", TickButton(), PngType::kRgba);
  set.Add("gfx/buttons/button_no.png", CrossButton(), PngType::kRgba);
  set.Add("gfx/buttons/button_exit.png", PowerButton(), PngType::kRgba);
  set.Add("gfx/buttons/button_signin.png", PersonButton(), PngType::kRgba);
  set.Add("gfx/buttons/button_music.png", MusicKnob(), PngType::kRgba);
  set.Add("gfx/buttons/button_sfx.png", SpeakerKnob(), PngType::kRgba);
  set.Add("gfx/buttons/slider.png", SliderTrack(), PngType::kRgba);
  set.Add("gfx/buttons/button_options.png", GearButton(), PngType::kRgba);
  set.Add("gfx/buttons/button_fullscreen.png", FullScreenButton(), PngType::kRgba);
  set.Add("gfx/buttons/button_buy_now.png", BuyNowButton(), PngType::kRgba);
}
