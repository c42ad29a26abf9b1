/*
 * Signed distance functions for circles, rings, rounded boxes, segments and polygons, and the
 * coverage that follows from a distance. Corner lists for regular polygons and stars are made to
 * feed PolygonDistance.
 */
#include "pictures/kit/shapes.h"

#include <algorithm>
#include <cmath>

#include "pictures/kit/exact_math.h"

namespace pic {

float Coverage(double distance) {
  // Distance 0 gives 0.5, −0.5 gives 1 and 0.5 gives 0, a one-pixel ramp across the edge.
  return static_cast<float>(Clamp01(0.5 - distance));
}

float SoftCoverage(double distance, double soft) {
  // Only distances within ±soft/2 of the edge fall on the ramp.
  return static_cast<float>(Clamp01(0.5 - distance / soft));
}

double CircleDistance(double x, double y, double cx, double cy, double radius) {
  const double dx = x - cx, dy = y - cy;
  return std::sqrt(dx * dx + dy * dy) - radius;
}

double RingDistance(double x, double y, double cx, double cy, double radius, double half_width) {
  // The absolute value makes the circle's edge the centre line of a band half_width thick on each
  // side.
  return std::fabs(CircleDistance(x, y, cx, cy, radius)) - half_width;
}

double BoxDistance(double x, double y, double cx, double cy, double hw, double hh, double round) {
  const double qx = std::fabs(x - cx) - (hw - round);
  const double qy = std::fabs(y - cy) - (hh - round);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  // The box is shrunk by `round`, then the distance outside it is measured. Inside, the larger
  // negative q gives the depth. Then `round` is taken off. For example, hw = hh = 10 and round 2
  // at (cx+12, cy) give qx 4 and qy −8, so the distance is 4 − 2 = 2.
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - round;
}

double SegmentDistance(double x, double y, Point a, Point b) {
  const double px = x - a.x, py = y - a.y;
  const double bx = b.x - a.x, by = b.y - a.y;
  const double len2 = bx * bx + by * by;
  // t is the clamped projection of the point onto the segment. A segment of zero length is treated
  // as its point a.
  const double t = len2 > 0 ? Clamp01((px * bx + py * by) / len2) : 0;
  const double dx = px - bx * t, dy = py - by * t;
  return std::sqrt(dx * dx + dy * dy);
}

double PolygonDistance(double x, double y, const std::vector<Point>& corners) {
  double best = 1e30;
  bool inside = false;
  const size_t n = corners.size();
  // j trails i by one, so the first edge runs from the last corner to the first.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Point a = corners[j], b = corners[i];
    best = std::min(best, SegmentDistance(x, y, a, b));
    // Counts crossings of a ray going toward +x. The first test means a.y ≠ b.y, so the division
    // is never by zero.
    if ((b.y > y) != (a.y > y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x) {
      inside = !inside;
    }
  }
  // The nearest edge distance is negated when the point is inside.
  return inside ? -best : best;
}

std::vector<Point> RegularPolygon(double cx, double cy, double radius, int sides, double angle) {
  std::vector<Point> corners;
  for (int i = 0; i < sides; ++i) {
    const double a = angle + 2 * kPi * i / sides;
    // Sin for x and −Cos for y put angle 0 straight up in y-down pixels, with angles growing
    // clockwise.
    corners.push_back({cx + radius * Sin(a), cy - radius * Cos(a)});
  }
  return corners;
}

std::vector<Point> StarPolygon(double cx, double cy, double outer, double inner, int points,
                               double angle) {
  std::vector<Point> corners;
  for (int i = 0; i < points * 2; ++i) {
    // Points alternate between the outer and inner radius, π/points apart.
    const double a = angle + kPi * i / points;
    const double r = i % 2 == 0 ? outer : inner;
    corners.push_back({cx + r * Sin(a), cy - r * Cos(a)});
  }
  return corners;
}

}  // namespace pic
