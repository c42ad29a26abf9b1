// Signed distances (negative inside, in pixels) of the shapes the pictures are made of,
// and the anti-aliased coverage that follows from a distance.
#pragma once

#include <vector>

namespace pic {

struct Point {
  double x = 0, y = 0;
};

// About one pixel of soft edge: 1 well inside, 0 well outside.
float Coverage(double distance);
// The same with a wider soft edge of `soft` pixels.
float SoftCoverage(double distance, double soft);

double CircleDistance(double x, double y, double cx, double cy, double radius);
double RingDistance(double x, double y, double cx, double cy, double radius, double half_width);
// A box of half sizes (hw, hh) with corners rounded by `round`.
double BoxDistance(double x, double y, double cx, double cy, double hw, double hh, double round);
double SegmentDistance(double x, double y, Point a, Point b);
// Any simple polygon (even-odd inside rule).
double PolygonDistance(double x, double y, const std::vector<Point>& corners);

// Corners of shapes centred on (cx, cy); angle 0 points up, turning clockwise.
std::vector<Point> RegularPolygon(double cx, double cy, double radius, int sides, double angle);
std::vector<Point> StarPolygon(double cx, double cy, double outer, double inner, int points,
                               double angle);

}  // namespace pic
