// The title screen's pictures: the turning galaxy (and its grey twin), the earth, the
// flare at the top edge and the VIREL logo.
#include <algorithm>
#include <cmath>

#include "pictures/earth_globe.h"
#include "pictures/kit/blur.h"
#include "pictures/kit/exact_math.h"
#include "pictures/kit/lettering.h"
#include "pictures/kit/light.h"
#include "pictures/kit/noise.h"
#include "pictures/kit/random.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

// A two-armed spiral galaxy, its light fading to nothing well inside the square so that
// it can turn; colour and alpha both carry the brightness (it is drawn as light and as a
// plain picture).
Canvas Galaxy() {
  Canvas c(256, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const double dx = x + 0.5 - 128, dy = (y + 0.5 - 128);
      const double r = std::sqrt(dx * dx + dy * dy);
      // Pixels beyond radius 127 are skipped, so the corners stay as the canvas began.
      if (r > 127) continue;
      const double a = Atan2(dy, dx);
      // The 2·a term gives two arms, and each pixel outward shifts them 0.045 radian; at r = 100
      // the arms lag 4.5 radians.
      const double wind = 2 * a - 0.045 * r;
      // Cubing narrows the arms into bands.
      const double arms = Pow(0.5 + 0.5 * Cos(wind), 3);
      const double dust = FractalNoise(x / 14.0, y / 14.0, 3, 41);
      const double disc = Falloff(r, 124);
      const double core = Falloff(r, 40);
      // The core and the dust-modulated arms are summed, then capped at 1.
      const double light = std::min(1.0, core * 1.1 + disc * (0.12 + 0.75 * arms * (0.5 + dust)));
      const Rgba arm_colour = Lerp(Light(0.45f, 0.55f, 1), Light(0.85f, 0.45f, 0.95f),
                                   static_cast<float>(Clamp01(dust * 1.8 - 0.5)));
      // Colour turns fully warm white where core × 1.5 reaches 1.
      const Rgba colour =
          Lerp(arm_colour, Light(1, 0.93f, 0.75f), static_cast<float>(Clamp01(core * 1.5)));
      c.At(x, y) = Scaled(colour, static_cast<float>(light));
    }
  }
  // A fixed seed keeps the 120 star glows the same every run; they fall between radius 20 and 115
  // and dim outward.
  Random random(42);
  for (int i = 0; i < 120; ++i) {
    const double r = 20 + 95 * random.Unit();
    const double a = 2 * kPi * random.Unit();
    AddGlow(c, 128 + r * Cos(a), 128 + r * Sin(a), 1.8 + 1.5 * random.Unit(), Light(0.9f, 0.9f, 1),
            static_cast<float>(0.4 * Falloff(r, 124)));
  }
  return c;
}

Canvas Flare() {
  Canvas c(256, 256);
  c.Add(
      0, 0, 256, 256,
      [](float x, float y) {
        const double dx = x - 128, dy = y - 128;
        const double r = std::sqrt(dx * dx + dy * dy);
        // The angle is in turns, 0 to 1, so the noise repeats its ray pattern around the circle.
        const double a = Atan2(dy, dx) / (2 * kPi) + 0.5;
        const double rays =
            Pow(ValueNoise(a * 48, 0.5, 5), 3) + 0.5 * Pow(ValueNoise(a * 17, 3.5, 6), 4);
        const double reach = 60 + 64 * ValueNoise(a * 30, 7.5, 7);
        // The outer falloff keeps every ray inside the square; each ray's own reach is
        // noise-driven.
        return static_cast<float>(Falloff(r, 126) *
                                  (rays * Falloff(r, reach) * 1.4 + 0.5 * Falloff(r, 60)));
      },
      [](float, float) { return Light(1, 0.92f, 0.8f); });
  AddGlow(c, 128, 128, 30, Light(1, 1, 1), 0.8f);
  return c;
}

Canvas Logo() {
  Canvas c(512, 256);
  const Mask letters = TextMask("VIREL", 128, 1.0, 5, 48);
  const InkBox ink = Ink(letters);
  // Centres the ink, not the mask box, on (256, 124); ink left 10 and right 400 give left = 51.
  const int left = 256 - (ink.left + ink.right) / 2;
  const int top = 124 - (ink.top + ink.bottom) / 2;
  const int ink_top = top + ink.top, ink_height = ink.bottom - ink.top;
  // Glow, shadow, outline, then the letters in a sky-to-violet sweep with a shine.
  AddMask(c, Blurred(Grown(letters, 6), 6), left, top, Flat(Light(0.35f, 0.55f, 1, 0.8f)));
  PaintMask(c, Blurred(Grown(letters, 4), 3), left + 5, top + 8, Flat(Colour(5, 5, 30, 200)));
  PaintMask(c, Grown(letters, 5), left, top, Flat(Colour(16, 14, 60)));
  PaintMask(c, Grown(letters, 2), left, top, Flat(Colour(170, 220, 255)));
  PaintMask(c, letters, left, top, [&](float, float y) {
    const float t = static_cast<float>(Clamp01((y - ink_top) / ink_height));
    // Top to bottom: near white to sky blue at mid-height, then on to violet.
    Rgba col = t < 0.5f ? Lerp(Colour(240, 252, 255), Colour(80, 190, 255), t * 2)
                        : Lerp(Colour(80, 190, 255), Colour(150, 70, 230), (t - 0.5f) * 2);
    // A thin band just above mid-height is lifted halfway to white as the shine.
    if (t > 0.44f && t < 0.5f) col = Lerp(col, Colour(255, 255, 255), 0.5f);
    return col;
  });
  return c;
}

Canvas Grey(const Canvas& light) {
  Canvas c(light.Width(), light.Height());
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      const Rgba& p = light.At(x, y);
      // The weights sum to 1, so a grey pixel carries the colour's brightness, capped at 1 with
      // alpha forced to 1.
      const float v = std::min(1.0f, 0.3f * p.r + 0.55f * p.g + 0.15f * p.b);
      c.At(x, y) = {v, v, v, 1};
    }
  }
  return c;
}

}  // namespace

void MakeTitleArt(PictureSet& set) {
  set.Add("gfxrainbow/titleearth.png", EarthGlobe(256, 112), PngType::kRgba);
  // The galaxy is built once and used twice, as the grey twin and as the colour picture.
  const Canvas galaxy = Galaxy();
  set.Add("gfxrainbow/titlegalaxy_black.png", Grey(galaxy), PngType::kGrey);
  set.Add("gfxrainbow/titlelogo512256.png", Logo(), PngType::kRgba);
  set.Add("gfxrainbow/titleflare256.png", Flare(), PngType::kRgb);
  set.Add("gfxrainbow/titlegalaxy.png", galaxy, PngType::kRgba);
}
