// The overlay sprites that bloom over the board and the title: rainbow rings and arcs,
// a shock ring and the meter-full burst. Drawn additively and turned freely, so every one
// is light on pure black that fades out well inside its square.
#include <cmath>

#include "pictures/kit/exact_math.h"
#include "pictures/kit/light.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

struct Polar {
  double r, a;  // radius in pixels, angle in turns 0..1
};

Polar ToPolar(float x, float y, double centre) {
  const double dx = x - centre, dy = y - centre;
  return {std::sqrt(dx * dx + dy * dy), Atan2(dy, dx) / (2 * kPi) + 0.5};
}

// A ring whose hue runs round the colour wheel, with a brighter arc on one side so that
// its turning shows.
Canvas RainbowRing(int size, double radius, double width, double hue_span, double hue_start) {
  Canvas c(size, size);
  const double centre = size / 2.0;
  c.Add(
      0, 0, size, size,
      [=](float x, float y) {
        const Polar p = ToPolar(x, y, centre);
        const double band = Falloff(p.r - radius, width);
        const double arc = 0.55 + 0.45 * Cos(2 * kPi * p.a);
        const double halo = 0.25 * Falloff(p.r, centre - 1);
        return static_cast<float>(band * arc + halo * Falloff(p.r - radius, centre - radius));
      },
      [=](float x, float y) {
        const Polar p = ToPolar(x, y, centre);
        // A full wheel runs once round; a narrow family swings back and forth so that it
        // has no seam.
        const double turn = hue_span >= 1 ? p.a : 0.5 + 0.5 * Cos(2 * kPi * p.a);
        return Hue(hue_start + hue_span * (turn + (p.r - radius) / (6 * width)));
      });
  return c;
}

// A thin bright shock ring with a soft inner wake.
Canvas ShockRing() {
  Canvas c(128, 128);
  c.Add(
      0, 0, 128, 128,
      [](float x, float y) {
        const Polar p = ToPolar(x, y, 64);
        const double ring = Falloff(p.r - 54, 5);
        const double wake = p.r < 54 ? 0.35 * Smoothstep(20, 54, p.r) : 0;
        return static_cast<float>(ring + wake);
      },
      [](float x, float y) {
        const Polar p = ToPolar(x, y, 64);
        return Lerp(Light(0.45f, 0.7f, 1), Light(1, 1, 1),
                    static_cast<float>(Falloff(p.r - 54, 3)));
      });
  return c;
}

// The meter-full burst: a starburst of rainbow rays in a rainbow halo. Symmetric under
// turning, so its fixed angle never shows.
Canvas Burst() {
  Canvas c(128, 128);
  c.Add(
      0, 0, 128, 128,
      [](float x, float y) {
        const Polar p = ToPolar(x, y, 64);
        const double rays = Pow(0.5 + 0.5 * Cos(2 * kPi * 12 * p.a), 8);
        const double ring = Falloff(p.r - 42, 14);
        return static_cast<float>(Falloff(p.r, 62) * (0.3 + 0.8 * rays) + 0.7 * ring);
      },
      [](float x, float y) {
        const Polar p = ToPolar(x, y, 64);
        return Lerp(Light(1, 1, 1), Hue(p.r / 60.0), static_cast<float>(Clamp01(p.r / 30)));
      });
  return c;
}

}  // namespace

void MakeRainbowSprites(PictureSet& set) {
  set.Add("gfxrainbow/rainbow128.png", RainbowRing(128, 42, 18, 1.0, 0.0), PngType::kRgb);
  set.Add("gfxrainbow/rainbow128_red.png", RainbowRing(128, 42, 18, 0.12, 0.96), PngType::kRgb);
  set.Add("gfxrainbow/rainbow128_green.png", RainbowRing(128, 42, 18, 0.14, 0.26), PngType::kRgb);
  set.Add("gfxrainbow/rainbow128_blue.png", RainbowRing(128, 42, 18, 0.16, 0.56), PngType::kRgb);
  set.Add("gfxrainbow/rainbow64_trail.png", RainbowRing(64, 20, 10, 1.0, 0.5), PngType::kRgb);
  set.Add("gfxrainbow/rainbow128_shockwave.png", ShockRing(), PngType::kRgb);
  set.Add("gfxrainbow/rainbow128_virel.png", Burst(), PngType::kRgb);
}
