// The cloud layers that stream from the horizon toward the viewer: strips of cloud tops
// seen from above, feathered at the top and bottom, three per set in the colours of the
// sky they fly under.
#include <cmath>
#include <string>

#include "pictures/kit/exact_math.h"
#include "pictures/kit/light.h"
#include "pictures/kit/noise.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

struct CloudLook {
  Rgba lit, shade;
};

Canvas CloudLayer(const CloudLook& look, uint32_t seed, double density) {
  Canvas c(800, 64);
  for (int x = 0; x < 800; ++x) {
    // The height of the cloud tops along the strip.
    const double top = 10 + 26 * FractalNoise(x / 90.0, 0.5, 3, seed);
    for (int y = 0; y < 64; ++y) {
      const double n = FractalNoise(x / 40.0, y / 14.0, 3, seed + 9);
      const double body = Smoothstep(top - 4, top + 10, y) * Smoothstep(63, 44, y);
      const double alpha = Clamp01(body * (density + 0.6 * n));
      const float lit = static_cast<float>(Clamp01(1 - (y - top) / 40 + (n - 0.5)));
      Rgba colour = Lerp(look.shade, look.lit, lit);
      c.At(x, y) = Scaled(colour, static_cast<float>(alpha));
    }
  }
  return c;
}

}  // namespace

void MakeCloudLayers(PictureSet& set) {
  const CloudLook looks[5] = {
      {Colour(190, 205, 255), Colour(60, 70, 140)},   // 01 with bg1: blue lavender
      {Colour(240, 190, 245), Colour(90, 50, 130)},   // 02 with bg2: pink violet
      {Colour(250, 195, 215), Colour(80, 50, 120)},   // 03 with bg3: rose indigo
      {Colour(180, 240, 235), Colour(40, 90, 120)},   // 04 with bg4: teal
      {Colour(245, 225, 190), Colour(100, 80, 110)},  // 05: warm grey
  };
  for (int s = 0; s < 5; ++s) {
    for (int layer = 0; layer < 3; ++layer) {
      const std::string name = "gfx/bg/clouds/0" + std::to_string(s + 1) + "/cloudlayer0" +
                               std::to_string(layer + 1) + ".png";
      set.Add(name, CloudLayer(looks[s], 500 + 10 * s + layer, 0.45 + 0.12 * layer),
              PngType::kRgba);
    }
  }
}
