/*
 * Builds smooth 2D value noise from hashed lattice corners, and sums rotated, scaled octaves of it
 * into fractal noise.
 */
#include "pictures/kit/noise.h"

#include <cmath>

#include "pictures/kit/random.h"

namespace pic {

double ValueNoise(double x, double y, uint32_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
  double tx = x - fx, ty = y - fy;
  // This is the quintic 6t⁵ − 15t⁴ + 10t³. Its slope and curvature are zero at the cell edges, so
  // the seams between cells do not show.
  tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
  ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
  // The four corners of the cell are hashed with the same seed and then blended, first in x and
  // then in y.
  const double a = Hash2(ix, iy, seed), b = Hash2(ix + 1, iy, seed);
  const double c = Hash2(ix, iy + 1, seed), d = Hash2(ix + 1, iy + 1, seed);
  const double top = a + (b - a) * tx;
  const double bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

double FractalNoise(double x, double y, int octaves, uint32_t seed) {
  // Each octave is turned by about 37 degrees against the last, which hides the grid the
  // lattice noise would otherwise show.
  const double c = 0.8, s = 0.6;
  double sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave gets a different seed, 101·i apart, so the layers are not copies of one another.
    sum += ValueNoise(x, y, seed + 101u * i) * weight;
    total += weight;
    weight *= 0.5;
    const double nx = (c * x - s * y) * 2.03, ny = (s * x + c * y) * 2.03;
    // The coordinates are rotated, scaled by 2.03 and shifted for the next octave.
    x = nx + 17.3, y = ny + 5.9;
  }
  // Dividing by the summed weights keeps the result in 0..1. Three octaves, for example, give a
  // total of 1.75.
  return sum / total;
}

}  // namespace pic
