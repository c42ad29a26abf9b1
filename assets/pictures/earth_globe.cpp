/*
 * Renders the globe one pixel at a time on a size x size canvas centred in the square. Pixels
 * beyond radius plus a halo of a tenth of the radius stay transparent, and those in the halo get
 * only the atmosphere's light. Inside the disc, a sphere normal is rebuilt from the pixel and
 * noise is sampled at coordinates stretched toward the limb. Ocean, land, ice and cloud are chosen
 * from that noise, then lit by one light with a blue rim added. At the outline, coverage blends
 * the surface into the air so the edge is smooth.
 */
#include "pictures/earth_globe.h"

#include <algorithm>
#include <cmath>

#include "pictures/kit/exact_math.h"
#include "pictures/kit/light.h"
#include "pictures/kit/noise.h"
#include "pictures/kit/shapes.h"

using namespace pic;

Canvas EarthGlobe(int size, double radius) {
  Canvas c(size, size);
  const double centre = size / 2.0;
  const double lx = -0.55, ly = -0.6, lz = 0.58;  // light from the top left, in front
  const double halo = radius * 0.1;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double px = x + 0.5 - centre, py = y + 0.5 - centre;
      const double d = std::sqrt(px * px + py * py);
      if (d > radius + halo) continue;
      const float atmosphere = Falloff(d - radius, halo) * 0.8f;
      if (d > radius + 0.5) {
        c.At(x, y) = Light(0.45f, 0.75f, 1, atmosphere);
        continue;
      }
      const double nx = px / radius, ny = py / radius;
      // The max guards the square root where rounding pushes the pixel just past the edge.
      const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
      // Dividing by 0.45 + 0.55 nz magnifies the coordinates toward the limb (a 2.4x factor at the
      // centre, about 5.3x at the edge), so features crowd near the outline as on a sphere.
      const double u = nx * 2.4 / (0.45 + 0.55 * nz), v = ny * 2.4 / (0.45 + 0.55 * nz);
      const double land = FractalNoise(u * 0.7 + 3.7, v * 0.7 + 1.3, 5, 77);
      const double cloud = FractalNoise(u * 0.9 + 9.1, v * 2.2 + 4.4, 4, 78);
      Rgba surface = Lerp(Colour(14, 52, 140), Colour(30, 100, 190),
                          static_cast<float>(Clamp01((land - 0.3) * 3)));
      // Above 0.55 the surface is land: green turning brown between 0.6 and 0.8, and white ice
      // where |ny| > 0.86.
      if (land > 0.55) {
        const float dry = static_cast<float>(Clamp01((land - 0.6) * 5));
        surface = Lerp(Colour(40, 130, 55), Colour(150, 130, 70), dry);
        if (std::fabs(ny) > 0.86) surface = Colour(235, 240, 250);
      }
      surface = Lerp(surface, Colour(250, 252, 255),
                     static_cast<float>(Smoothstep(0.5, 0.72, cloud) * 0.85));
      // The light vector has length very nearly 1, so lit runs from 0.12 in shadow to about 1.07
      // in full light.
      const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
      const float lit = static_cast<float>(0.12 + 0.95 * diffuse);
      // The rim glows blue where the air is thickest.
      const float rim = static_cast<float>(Pow(1 - nz, 3) * 0.8);
      Rgba p = {std::min(1.0f, surface.r * lit + 0.35f * rim),
                std::min(1.0f, surface.g * lit + 0.6f * rim), std::min(1.0f, surface.b * lit + rim),
                1};
      const float edge = Coverage(d - radius);
      const Rgba air = Light(0.45f, 0.75f, 1, atmosphere);
      c.At(x, y) = Lerp(air, p, edge);
    }
  }
  return c;
}
