// Turns figure outlines into the points a hand on the mouse would leave: each stroke is traced
// densely, then sampled at a pace that starts and ends slowly and wavers a little, with a small
// tremor, and rounded to whole screen pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct PenPoint {
  int32_t x;
  int32_t y;
};

struct PenStroke {
  std::function<void(double u, double& x, double& y)> trace;  // u runs from 0 to 1
};

// Sine and cosine of radians in plain arithmetic, so the figures are the same on every machine.
double PenSine(double radians);
double PenCosine(double radians);

constexpr double kPenPi = 3.14159265358979323846;

// Samples count points over the strokes in drawing order, each stroke getting a share of them by
// its length. tremor is the largest offset of a point in pixels, seed makes it repeatable.
std::vector<PenPoint> DrawStrokes(const std::vector<PenStroke>& strokes, int32_t count,
                                  double tremor, uint64_t seed);
