/*
 * Builds an opaque sky in one pass over the pixels and then two more steps. Each row starts from a
 * colour between `look.top` and `look.bottom`, and three fractal noise fields then add nebula
 * light, one of them bending the coordinates of the other two. Stars from a generator seeded by
 * `look.seed` are then laid on as glows. KeepOpaque finally clamps every channel, which also
 * removes any overflow from the additions.
 */
#include "pictures/night_sky.h"

#include <algorithm>
#include <cmath>

#include "pictures/kit/exact_math.h"
#include "pictures/kit/light.h"
#include "pictures/kit/noise.h"
#include "pictures/kit/random.h"

using namespace pic;

Canvas NightSky(int width, int height, const SkyLook& look) {
  Canvas c(width, height);
  for (int y = 0; y < height; ++y) {
    // The row's blend factor runs from 0 on the top row to 1 on the bottom row; with a height of
    // 600, row 299 gives about 0.499.
    const float t = static_cast<float>(y) / (height - 1);
    const Rgba base = Lerp(look.top, look.bottom, t);
    for (int x = 0; x < width; ++x) {
      // `nebula_scale` is in pixels per noise unit, so at 260 the pixel x = 520 samples the noise
      // at u = 2.
      const double u = x / look.nebula_scale, v = y / look.nebula_scale;
      // Warped fractal noise gives the wispy nebula shapes.
      const double warp = FractalNoise(u * 0.7 + 3.1, v * 0.7 + 8.2, 2, look.seed + 7);
      const double n = FractalNoise(u + warp * 1.6, v + warp * 1.2, 4, look.seed);
      const double m = FractalNoise(u * 1.3 - warp, v * 1.3 + 5.7, 3, look.seed + 3);
      // Cloud is 0 wherever the noise is below 0.42 and reaches the full `nebula_strength` above
      // 0.78, which leaves clear sky between the wisps.
      const float cloud = static_cast<float>(Smoothstep(0.42, 0.78, n)) * look.nebula_strength;
      const float tint = static_cast<float>(Clamp01(m * 1.6 - 0.3));
      const Rgba neb = Lerp(look.nebula_a, look.nebula_b, tint);
      // The nebula is added on top of the gradient, so channels may pass 1 here until KeepOpaque
      // clamps them.
      c.At(x, y) = {base.r + neb.r * cloud, base.g + neb.g * cloud, base.b + neb.b * cloud, 1};
    }
  }
  // The star seed is derived differently from the nebula seeds (`seed`, `seed + 3`, `seed + 7`),
  // so the star layout does not follow the noise.
  Random random(look.seed * 31 + 5);
  for (int i = 0; i < look.star_count; ++i) {
    const double x = random.Range(2, width - 2), y = random.Range(2, height - 2);
    const double size = random.Unit();
    // Multiplying two draws skews brightness toward the dim end while keeping it within 0.25 to 1.
    const float bright = static_cast<float>(0.25 + 0.75 * random.Unit() * random.Unit());
    const Rgba tint =
        Lerp(Light(0.75f, 0.85f, 1), Light(1, 0.92f, 0.8f), static_cast<float>(random.Unit()));
    // Three star sizes: a size draw above 0.97 gives radius 4.5, above 0.8 gives 2.6, and anything
    // lower gives 1.7.
    const double radius = size > 0.97 ? 4.5 : (size > 0.8 ? 2.6 : 1.7);
    AddGlow(c, x, y, radius, tint, bright);
  }
  KeepOpaque(c);
  return c;
}

void KeepOpaque(Canvas& c) {
  // The floor is one step of an 8-bit channel.
  const float floor_level = 1.0f / 255;
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      Rgba& p = c.At(x, y);
      p.r = std::clamp(p.r, floor_level, 1.0f);
      p.g = std::clamp(p.g, floor_level, 1.0f);
      p.b = std::clamp(p.b, floor_level, 1.0f);
      p.a = 1;
    }
  }
}
