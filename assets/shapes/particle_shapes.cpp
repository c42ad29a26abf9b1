// Writes the 18 particle-shape files: hand-drawn figures (hearts, squiggles, spirals, curls,
// smiling faces, scattered bands) around the spawn point (400, 300), mostly above it.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "generators.h"
#include "pen_strokes.h"

namespace {

// Every generated point must lie in 200..600 by 32..434. GenerateParticleShapes throws otherwise,
// so a figure plus its tremor has to fit inside this area.
constexpr int32_t kLeft = 200, kRight = 600, kTop = 32, kBottom = 434;

// A heart curve scaled by size and rotated by tilt about (cx, cy), with its point at the bottom.
// Untilted at t = 0, hy = -(13 - 5 - 2 - 1) = -5, so Heart(400, 235, 6, ...) starts at the dip
// (400, 205).
PenStroke Heart(double cx, double cy, double size, double tilt_degrees, bool reverse) {
  return {[=](double u, double& x, double& y) {
    // reverse walks the same outline the other way round.
    const double t = 2 * kPenPi * (reverse ? 1 - u : u);
    const double s = PenSine(t);
    const double hx = 16 * s * s * s;
    const double hy =
        -(13 * PenCosine(t) - 5 * PenCosine(2 * t) - 2 * PenCosine(3 * t) - PenCosine(4 * t));
    // Because screen y grows downward, a positive tilt turns the heart clockwise.
    const double tilt = tilt_degrees * kPenPi / 180;
    x = cx + size * (hx * PenCosine(tilt) - hy * PenSine(tilt));
    y = cy + size * (hx * PenSine(tilt) + hy * PenCosine(tilt));
  }};
}

// A wave drawn upward from (x, bottom) to (x, top), its swing growing toward the top.
PenStroke Squiggle(double x0, double bottom, double top, double swing, double waves) {
  return {[=](double u, double& x, double& y) {
    // The swing grows from 0.6 of swing at the bottom to its full value at the top. Squiggle(395,
    // 410, 190, 28, 3) ends at (395, 190), where figure 7's Scribble begins.
    x = x0 + swing * (0.6 + 0.4 * u) * PenSine(2 * kPenPi * waves * u);
    y = bottom + (top - bottom) * u;
  }};
}

// Loops of about radius r whose centre wanders from (cx, cy) by (dx, dy).
PenStroke Scribble(double cx, double cy, double r, double loops, double dx, double dy) {
  return {[=](double u, double& x, double& y) {
    // The loop radius pulses between 0.7r and r at 5/3 of the loop rate.
    const double a = 2 * kPenPi * loops * u;
    const double radius = r * (0.7 + 0.3 * PenSine(5 * a / 3));
    // The -1 in cos(a) - 1 puts the pen at (cx, cy) when u = 0. The minus on the sine term makes
    // the first move go upward on screen.
    x = cx + dx * u + radius * (PenCosine(a) - 1);
    y = cy + dy * u - radius * PenSine(a);
  }};
}

// A spiral out from the centre (inward when reverse), squashed to flat of its height.
PenStroke Spiral(double cx, double cy, double inner, double outer, double turns, double flat,
                 double start_degrees, bool reverse) {
  return {[=](double u, double& x, double& y) {
    // Only y is scaled by flat. start_degrees sets where on the circle the pen starts, and reverse
    // runs from outer to inner.
    const double v = reverse ? 1 - u : u;
    const double a = start_degrees * kPenPi / 180 + 2 * kPenPi * turns * v;
    const double r = inner + (outer - inner) * v;
    x = cx + r * PenCosine(a);
    y = cy + flat * r * PenSine(a);
  }};
}

// Bows a straight segment sideways along its unit normal (-dy, dx) / length. sin(πu) keeps both
// ends fixed and puts the full bow at the middle; a bow of 0 gives a straight line, as in the
// face's eyes.
PenStroke Line(double x0, double y0, double x1, double y1, double bow) {
  return {[=](double u, double& x, double& y) {
    const double bulge = bow * PenSine(kPenPi * u);
    const double dx = x1 - x0, dy = y1 - y0;
    const double length = std::sqrt(dx * dx + dy * dy);
    x = x0 + dx * u - bulge * dy / length;
    y = y0 + dy * u + bulge * dx / length;
  }};
}

// An arc of the ellipse (rx, ry) around (cx, cy) from one angle to another, in degrees with y
// growing downward.
PenStroke Arc(double cx, double cy, double rx, double ry, double from, double to) {
  // With y downward, 90 degrees points below the centre. Arc(..., 270, 630) is a full circle from
  // the top, and 160 to 20 is a smile drawn left to right.
  return {[=](double u, double& x, double& y) {
    const double a = (from + (to - from) * u) * kPenPi / 180;
    x = cx + rx * PenCosine(a);
    y = cy + ry * PenSine(a);
  }};
}

// A line that climbs and then winds into a tightening hook.
PenStroke Hook(double x0, double bottom, double bend, double radius, double turn_degrees) {
  // The first 45% of u climbs straight up at x0. The rest winds around the centre (x0 - radius,
  // bend) up to turn_degrees while the radius shrinks to 45% of its start. At v = 0 it starts
  // exactly at (x0, bend), so the two parts join.
  return {[=](double u, double& x, double& y) {
    const double climb = 0.45;
    if (u < climb) {
      x = x0;
      y = bottom + (bend - bottom) * u / climb;
      return;
    }
    const double v = (u - climb) / (1 - climb);
    const double a = v * turn_degrees * kPenPi / 180;
    const double r = radius * (1 - 0.55 * v);
    x = x0 - radius + r * PenCosine(a);
    y = bend - r * PenSine(a);
  }};
}

// Back and forth across a band from (x0, y0) to (x1, y1), width wide.
PenStroke Band(double x0, double y0, double x1, double y1, double width, double sweeps) {
  // The sideways offset swings ±width/2 across the start-to-end axis, completing a full
  // back-and-forth cycle sweeps times.
  return {[=](double u, double& x, double& y) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double across = 0.5 * width * PenSine(2 * kPenPi * sweeps * u);
    x = x0 + dx * u - across * dy / length;
    y = y0 + dy * u + across * dx / length;
  }};
}

// count is the exact number of points written, strokes are drawn in list order, and tremor is the
// largest jitter in pixels; the two band figures use 12 and 14.
struct Figure {
  int32_t count;
  std::vector<PenStroke> strokes;
  double tremor;
};

// An entry's position i names its file part{i+1}.par and seeds its tremor with i+1, so reordering
// the list changes both names and jitter.
std::vector<Figure> Figures() {
  return {
      {79, {Heart(400, 235, 6.0, 0, false)}, 1.0},
      {87, {Heart(405, 225, 7.2, 12, true)}, 1.0},
      {41, {Squiggle(400, 395, 95, 30, 2.5)}, 1.0},
      {85, {Hook(440, 400, 190, 75, 300)}, 1.0},
      {52, {Line(270, 405, 545, 90, 18)}, 1.0},
      {110, {Spiral(400, 240, 6, 140, 3, 0.45, 0, false)}, 1.0},
      {94, {Squiggle(395, 410, 190, 28, 3), Scribble(395, 190, 28, 3, 35, -50)}, 1.0},
      {77, {Spiral(390, 250, 45, 135, 1.3, 1.0, 200, false)}, 1.0},
      {178, {Spiral(400, 230, 5, 190, 4.5, 0.5, 90, false)}, 1.0},
      {49, {Spiral(405, 260, 20, 70, 1.05, 1.0, 0, true)}, 1.0},
      {105, {Spiral(400, 250, 4, 90, 3.5, 0.45, 180, false)}, 1.0},
      {111, {Squiggle(410, 420, 160, 38, 3.5), Scribble(410, 160, 34, 4, -45, -70)}, 1.0},
      {100, {Spiral(400, 240, 10, 125, 2.5, 0.5, 0, true)}, 1.0},
      {71, {Spiral(395, 255, 5, 70, 2.5, 0.42, 270, false)}, 1.0},
      {143, {Band(255, 400, 550, 95, 70, 10)}, 12.0},
      {116,
       {Arc(400, 230, 115, 115, 270, 630), Arc(360, 195, 13, 13, 180, 540),
        Arc(440, 195, 13, 13, 180, 540), Arc(400, 235, 70, 60, 160, 20)},
       1.0},
      {111,
       {Arc(400, 235, 100, 118, 300, 660), Line(362, 185, 362, 215, 0), Line(438, 185, 438, 215, 0),
        Arc(400, 245, 60, 55, 170, 10)},
       1.0},
      {246, {Band(235, 60, 565, 405, 110, 18)}, 14.0},
  };
}

// Writes little-endian 32-bit words: the count, then each x, y pair, then two zero words. That
// makes 4 + 8n + 8 bytes, so 79 points give 644.
std::vector<uint8_t> EncodeShape(const std::vector<PenPoint>& points) {
  std::vector<uint8_t> bytes;
  auto put = [&bytes](int32_t value) {
    // The cast to unsigned lets negative values go out in two's complement.
    const auto bits = static_cast<uint32_t>(value);
    for (int32_t shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<uint8_t>(bits >> shift));
  };
  put(static_cast<int32_t>(points.size()));
  for (const PenPoint& point : points) {
    put(point.x);
    put(point.y);
  }
  // The recorder's empty slot after the last point.
  put(0);
  put(0);
  return bytes;
}

}  // namespace

// Each figure is drawn, checked against the area and its count, and only then written. If a figure
// fails, no file is written for it, but earlier figures' files have already been written.
void GenerateParticleShapes(MediaWriter& out) {
  const std::vector<Figure> figures = Figures();
  for (size_t i = 0; i < figures.size(); ++i) {
    const Figure& figure = figures[i];
    const std::vector<PenPoint> points =
        DrawStrokes(figure.strokes, figure.count, figure.tremor, i + 1);
    const std::string name = "ParticleSave/part" + std::to_string(i + 1) + ".par";
    for (const PenPoint& point : points)
      if (point.x < kLeft || point.x > kRight || point.y < kTop || point.y > kBottom)
        throw std::runtime_error(name + ": point (" + std::to_string(point.x) + ", " +
                                 std::to_string(point.y) + ") is off the figure area");
    // DrawStrokes' rounded shares should total count; this check keeps a mismatch from being
    // written.
    if (static_cast<int32_t>(points.size()) != figure.count)
      throw std::runtime_error(name + ": " + std::to_string(points.size()) + " points drawn");
    out.Write(name, EncodeShape(points));
  }
}
