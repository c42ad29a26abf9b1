/*
 * Draws the cursor's glove from signed distance functions that are negative inside a shape,
 * defined in a local frame with the fingertip at the origin and the finger along +y.
 * DrawPointingHand maps each canvas pixel into that frame by moving, scaling and rotating it about
 * the tip. It then paints layers with Over in this order: shadow, outline, glove, cuff, and the
 * press ring when the hand is pressed. Each later layer covers the earlier ones.
 */
#include "pictures/pointing_hand.h"

#include <algorithm>
#include <cmath>

#include "pictures/kit/exact_math.h"
#include "pictures/kit/light.h"
#include "pictures/kit/shapes.h"

using namespace pic;

namespace {

// Distance to the segment minus the radius, so the value is negative inside the rounded bar.
double Capsule(double x, double y, Point a, Point b, double radius) {
  return SegmentDistance(x, y, a, b) - radius;
}

// The glove, finger pointing straight up with its tip at the origin.
double Glove(double x, double y) {
  // The finger's segment starts at y 4.5 with radius 4.5, so its rounded end touches y 0, the tip.
  const double finger = Capsule(x, y, {0, 4.5}, {0, 22}, 4.5);
  const double knuckles = BoxDistance(x, y, 10.5, 25, 7, 5.5, 4.5);
  const double palm = BoxDistance(x, y, 5.5, 31, 10, 9, 5);
  const double thumb = Capsule(x, y, {-3, 31}, {-8.5, 23}, 3.6);
  // The minimum of the distances is the union of the parts.
  return std::min({finger, knuckles, palm, thumb});
}

double Cuff(double x, double y) {
  return BoxDistance(x, y, 5.5, 42.5, 9.5, 3.5, 1.5);
}

// Thin creases between the curled fingers and along the thumb.
double Creases(double x, double y) {
  const double a = SegmentDistance(x, y, {4.8, 22}, {4.8, 30});
  const double b = SegmentDistance(x, y, {10, 20.5}, {10, 27});
  const double c = SegmentDistance(x, y, {14.5, 21}, {14.5, 27});
  return std::min({a, b, c}) - 0.45;
}

}  // namespace

void DrawPointingHand(Canvas& canvas, double tip_x, double tip_y, double press, double scale) {
  // Tilt of -28 degrees at rest, easing to -22 degrees when fully pressed.
  const double angle = (-28 + 6 * press) * kPi / 180;  // leaning so the finger points up-left
  const double ca = Cos(angle), sa = Sin(angle);
  // The hand shrinks by up to 12%: at scale 1 and press 1, s is 0.88.
  const double s = scale * (1 - 0.12 * press);
  auto local = [&](double x, double y, double& lx, double& ly) {
    const double dx = (x - tip_x) / s, dy = (y - tip_y) / s;
    lx = ca * dx + sa * dy;
    ly = -sa * dx + ca * dy;
  };
  // Only this box around the tip is painted, from 20 left to 50 right and from 8 above to 54
  // below, in scaled pixels.
  const int x0 = static_cast<int>(tip_x - 20 * scale), x1 = static_cast<int>(tip_x + 50 * scale);
  const int y0 = static_cast<int>(tip_y - 8 * scale), y1 = static_cast<int>(tip_y + 54 * scale);
  // Dividing a local distance by this gives pixels; at s 0.88 it is about 1.136.
  const double px_unit = 1 / s;  // one picture pixel in local units
  // A soft shadow, then the dark outline, then the glove and cuff.
  canvas.Over(
      x0, y0, x1, y1,
      [&](float x, float y) {
        double lx, ly;
        // The shadow samples the shape shifted 2 right and 3 down, in scaled pixels.
        local(x - 2 * scale, y - 3 * scale, lx, ly);
        return 0.35f * SoftCoverage(std::min(Glove(lx, ly), Cuff(lx, ly)) / px_unit, 3);
      },
      [](float, float) { return Colour(0, 0, 20); });
  canvas.Over(
      x0, y0, x1, y1,
      [&](float x, float y) {
        double lx, ly;
        local(x, y, lx, ly);
        // Subtracting 1.4 grows the shape by 1.4 pixels, and the glove painted later leaves that
        // margin visible as a dark rim.
        return Coverage(std::min(Glove(lx, ly), Cuff(lx, ly)) / px_unit - 1.4);
      },
      [](float, float) { return Colour(24, 22, 44); });
  const float shade = static_cast<float>(press * 0.18);
  canvas.Over(
      x0, y0, x1, y1,
      [&](float x, float y) {
        double lx, ly;
        local(x, y, lx, ly);
        return Coverage(Glove(lx, ly) / px_unit);
      },
      [&](float x, float y) {
        double lx, ly;
        local(x, y, lx, ly);
        // Shading runs along lx + 0.3·ly: lx = 20 with ly = 0 gives t = 1, the darkest grey.
        const float t = static_cast<float>(Clamp01((lx + ly * 0.3 + 2) / 22.0));
        Rgba c = Lerp(Colour(255, 255, 255), Colour(190, 195, 215), t);
        c = Lerp(c, Colour(140, 145, 175), shade);
        // Creases darken the glove by at most 80%.
        return Lerp(c, Colour(90, 90, 120), Coverage(Creases(lx, ly) / px_unit) * 0.8f);
      });
  canvas.Over(
      x0, y0, x1, y1,
      [&](float x, float y) {
        double lx, ly;
        local(x, y, lx, ly);
        // The cuff is painted after the glove, so it covers the wrist.
        return Coverage(Cuff(lx, ly) / px_unit);
      },
      [&](float x, float y) {
        double lx, ly;
        local(x, y, lx, ly);
        // The cuff box spans ly 39 to 46 (centre 42.5, half height 3.5), so the gradient runs top
        // to bottom across it.
        return Lerp(Colour(120, 200, 255), Colour(40, 90, 200),
                    static_cast<float>(Clamp01((ly - 39) / 7)));
      });
  // At rest there is no ring.
  if (press > 0) {
    // The press ring round the fingertip.
    canvas.Over(
        x0, y0, x1, y1,
        [&](float x, float y) {
          // The ring is measured in canvas pixels around the tip; its radius grows from 3 to 10
          // with press, and its opacity is press × 0.85.
          const double d = RingDistance(x, y, tip_x, tip_y, (3 + 7 * press) * scale, 1.1 * scale);
          return static_cast<float>(press * 0.85) * Coverage(d);
        },
        [](float, float) { return Colour(120, 230, 255); });
  }
}
