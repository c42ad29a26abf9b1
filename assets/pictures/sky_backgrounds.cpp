// The six game backgrounds (one per background index, the last for the final level), the
// title backdrop and the white fade: opaque night skies in blues and violets.
#include <cmath>

#include "pictures/kit/exact_math.h"
#include "pictures/kit/light.h"
#include "pictures/kit/random.h"
#include "pictures/night_sky.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

// The game's clouds stream from a horizon at y 430; a soft glow there ties them to the sky.
constexpr double kHorizonY = 430;

Canvas Sky(Rgba top, Rgba bottom, Rgba neb_a, Rgba neb_b, float strength, uint32_t seed) {
  Canvas c = NightSky(800, 600, {top, bottom, neb_a, neb_b, strength, 260, 260, seed});
  const Rgba glow = Lerp(neb_a, Colour(255, 255, 255), 0.3f);
  c.Add(
      0, 0, 800, 600,
      [](float x, float y) {
        return 0.25f * Falloff(y - kHorizonY, y < kHorizonY ? 170 : 100) * Falloff(x - 400, 760);
      },
      [&](float, float) { return glow; });
  KeepOpaque(c);
  return c;
}

// The final level's sky: a bright band of the galaxy across it, thick with stars.
Canvas FinalSky() {
  Canvas c = Sky(Colour(14, 8, 44), Colour(90, 50, 110), Colour(170, 120, 80), Colour(120, 70, 190),
                 0.6f, 16);
  auto across = [](double x, double y) { return (y - 330) * 0.94 + (x - 400) * 0.34; };
  c.Add(
      0, 0, 800, 600,
      [&](float x, float y) {
        const double d = across(x, y);
        return static_cast<float>(0.3 * Falloff(d, 230) + 0.12 * Falloff(d, 60));
      },
      [](float x, float y) {
        return Lerp(
            Colour(255, 210, 160), Colour(200, 150, 255),
            static_cast<float>(Clamp01(std::fabs(x - 400.0) / 500 + std::fabs(y - 300.0) / 800)));
      });
  Random random(55);
  for (int i = 0; i < 500; ++i) {
    const double x = random.Range(2, 798), y = random.Range(2, 598);
    const double d = across(x, y);
    if (random.Unit() > Falloff(d, 200)) continue;
    AddGlow(c, x, y, 1.5 + 1.5 * random.Unit(), Light(1, 0.95f, 0.9f),
            static_cast<float>(0.3 + 0.6 * random.Unit()));
  }
  KeepOpaque(c);
  return c;
}

}  // namespace

void MakeSkyBackgrounds(PictureSet& set) {
  // bg1: deep blue with teal veils.
  set.Add("gfx/bg/bg1.png",
          Sky(Colour(4, 8, 28), Colour(22, 34, 84), Colour(20, 90, 120), Colour(60, 70, 160), 0.55f,
              11),
          PngType::kRgb);
  // bg2: violet with magenta.
  set.Add("gfx/bg/bg2.png",
          Sky(Colour(10, 4, 30), Colour(48, 22, 86), Colour(120, 40, 130), Colour(60, 50, 170),
              0.55f, 12),
          PngType::kRgb);
  // bg3: indigo with rose dust.
  set.Add("gfx/bg/bg3.png",
          Sky(Colour(6, 6, 32), Colour(40, 26, 80), Colour(140, 60, 110), Colour(50, 60, 150), 0.5f,
              13),
          PngType::kRgb);
  // bg4: blue-green, the long stay of levels 26 to 30.
  set.Add("gfx/bg/bg4.png",
          Sky(Colour(2, 12, 30), Colour(14, 48, 78), Colour(30, 120, 110), Colour(40, 80, 150),
              0.5f, 14),
          PngType::kRgb);
  // bg5: purple with a warm glow low down.
  set.Add("gfx/bg/bg5.png",
          Sky(Colour(12, 6, 34), Colour(70, 30, 80), Colour(150, 80, 70), Colour(90, 50, 150), 0.5f,
              15),
          PngType::kRgb);
  // bg55: the final level, the brightest sky.
  set.Add("gfx/bg/bg55.png", FinalSky(), PngType::kRgb);
  set.Add("gfxrainbow/testbg.png",
          NightSky(800, 600,
                   {Colour(4, 4, 22), Colour(24, 14, 58), Colour(50, 40, 120), Colour(90, 40, 110),
                    0.35f, 300, 160, 21}),
          PngType::kRgb);
  Canvas white(800, 600);
  white.Fill(Colour(255, 255, 255));
  set.Add("gfx/fade/fadewhite.png", white, PngType::kRgb);
}
