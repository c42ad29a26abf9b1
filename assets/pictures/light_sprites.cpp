// The small additive sprites: spark stars, trail dots, background motes, the rgb streaks,
// the text cursor, the painted-cell mark, the block flash and the two swirls. All are
// bright light on pure black.
#include <cmath>
#include <string>

#include "pictures/kit/exact_math.h"
#include "pictures/kit/light.h"
#include "pictures/kit/shapes.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

// A star with a cross-shaped flare: a hot core and two thin beams.
Canvas FlareStar(Rgba colour) {
  Canvas c(32, 32);
  AddGlow(c, 16, 16, 14, colour, 0.9f);
  AddGlow(c, 16, 16, 6, Light(1, 1, 1), 1.0f);
  c.Add(
      0, 0, 32, 32,
      [](float x, float y) {
        const double dx = std::fabs(x - 16), dy = std::fabs(y - 16);
        const double beam_h = Falloff(dy, 1.8) * Falloff(dx, 15.5);
        const double beam_v = Falloff(dx, 1.8) * Falloff(dy, 15.5);
        return static_cast<float>(beam_h + beam_v);
      },
      [&](float, float) { return Lerp(colour, Light(1, 1, 1), 0.35f); });
  return c;
}

Canvas SoftGlow(int size, Rgba colour, Rgba core) {
  Canvas c(size, size);
  const double m = size / 2.0;
  AddGlow(c, m, m, m - 0.5, colour, 1.0f);
  AddGlow(c, m, m, m * 0.45, core, 0.9f);
  return c;
}

// A glowing streak along the x axis (the rgb particles are turned to their flight).
Canvas Streak(Rgba colour) {
  Canvas c(64, 64);
  c.Add(
      0, 0, 64, 64,
      [](float x, float y) {
        const double dx = (x - 32) / 30.0, dy = (y - 32) / 9.0;
        return Falloff(std::sqrt(dx * dx + dy * dy), 1.0);
      },
      [&](float, float) { return colour; });
  AddGlow(c, 36, 32, 7, Lerp(colour, Light(1, 1, 1), 0.5f), 0.8f);
  return c;
}

// An underscore: the cursor is drawn 8 pixels below the line's centre, and the bar sits 8
// lower again, on the letters' baseline.
Canvas TextCursor() {
  Canvas c(32, 32);
  c.Add(
      0, 0, 32, 32,
      [](float x, float y) {
        const double d = BoxDistance(x, y, 16, 24, 11, 2, 2);
        return static_cast<float>(Coverage(d) + 0.45 * Falloff(d + 2, 7));
      },
      [](float, float) { return Light(1, 0.9f, 0.55f); });
  return c;
}

Canvas BlockSelect() {
  Canvas c(48, 48);
  c.Add(
      0, 0, 48, 48,
      [](float x, float y) {
        const double d = BoxDistance(x, y, 24, 24, 21, 19, 6);
        const double rim = Coverage(std::fabs(d + 1.5) - 1.5);
        const double inner = d < 0 ? 0.35 + 0.25 * Clamp01(-d / 10) : Falloff(d, 3);
        return static_cast<float>(std::min(1.0, rim + inner));
      },
      [](float, float) { return Light(0.85f, 0.95f, 1); });
  return c;
}

Canvas BlockExplosion() {
  Canvas c(64, 64);
  c.Add(
      0, 0, 64, 64,
      [](float x, float y) {
        const double dx = x - 32, dy = y - 32;
        const double r = std::sqrt(dx * dx + dy * dy);
        const double a = Atan2(dy, dx);
        const double rays =
            Pow(0.5 + 0.5 * Cos(8 * a), 6) + 0.5 * Pow(0.5 + 0.5 * Cos(8 * a + kPi), 10);
        return static_cast<float>(Falloff(r, 30) * (0.35 + 0.9 * rays));
      },
      [](float, float) { return Light(1, 0.96f, 0.88f); });
  AddGlow(c, 32, 32, 10, Light(1, 1, 1), 1);
  return c;
}

// Arms winding round the centre; hue_a at the centre shading to hue_b outside.
Canvas Swirl(Rgba inner, Rgba outer, int arms) {
  Canvas c(128, 128);
  c.Add(
      0, 0, 128, 128,
      [arms](float x, float y) {
        const double dx = x - 64, dy = y - 64;
        const double r = std::sqrt(dx * dx + dy * dy);
        const double a = Atan2(dy, dx);
        const double arm = Pow(0.5 + 0.5 * Cos(arms * a + r * 0.13), 3);
        return static_cast<float>(Falloff(r, 62) * (0.25 + 0.85 * arm));
      },
      [&](float x, float y) {
        const double dx = x - 64, dy = y - 64;
        return Lerp(inner, outer, static_cast<float>(Clamp01(std::sqrt(dx * dx + dy * dy) / 55)));
      });
  AddGlow(c, 64, 64, 18, Light(1, 1, 1), 0.6f);
  return c;
}

}  // namespace

void MakeLightSprites(PictureSet& set) {
  set.Add("gfx/particle_star_1.png", FlareStar(Light(0.25f, 0.85f, 1)), PngType::kRgb);
  set.Add("gfx/particle_star_2.png", SoftGlow(32, Light(1, 0.8f, 0.15f), Light(1, 1, 0.7f)),
          PngType::kRgb);
  set.Add("gfx/particle_star_3.png", FlareStar(Light(1, 0.2f, 0.15f)), PngType::kRgb);
  set.Add("gfx/particle_star_4.png", SoftGlow(32, Light(0.25f, 1, 0.3f), Light(0.8f, 1, 0.7f)),
          PngType::kRgb);
  set.Add("gfx/trailparticle.png", SoftGlow(16, Light(0.6f, 0.85f, 1), Light(1, 1, 1)),
          PngType::kRgb);
  set.Add("gfx/twirl1.png", Swirl(Light(1, 0.95f, 0.7f), Light(0.3f, 0.6f, 1), 3), PngType::kRgb);
  set.Add("gfx/twirl_score.png", Swirl(Light(1, 1, 0.8f), Light(1, 0.55f, 0.1f), 4), PngType::kRgb);
  set.Add("gfx/blockselect.png", BlockSelect(), PngType::kRgb);
  set.Add("gfx/fonts/text_cursor.png", TextCursor(), PngType::kRgb);
  set.Add("gfx/bg/particles/BgParticle01.png",
          SoftGlow(16, Light(0.55f, 0.7f, 1), Light(0.9f, 0.95f, 1)), PngType::kRgb);
  set.Add("gfx/rgb/rgb_r.png", Streak(Light(1, 0.1f, 0.08f)), PngType::kRgb);
  set.Add("gfx/rgb/rgb_g.png", Streak(Light(0.1f, 1, 0.15f)), PngType::kRgb);
  set.Add("gfx/rgb/rgb_b.png", Streak(Light(0.15f, 0.3f, 1)), PngType::kRgb);
  set.Add("gfx/blocks/block_explosion.png", BlockExplosion(), PngType::kRgb);
}
