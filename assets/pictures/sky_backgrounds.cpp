// The six game backgrounds (one per background index, the last for the final level), the
// title backdrop and the white fade: opaque night skies in blues and violets.
#include "pictures/kit/light.h"
#include "pictures/night_sky.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

Canvas Sky(Rgba top, Rgba bottom, Rgba neb_a, Rgba neb_b, float strength, uint32_t seed) {
  return NightSky(800, 600, {top, bottom, neb_a, neb_b, strength, 260, 260, seed});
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
  set.Add("gfx/bg/bg55.png",
          Sky(Colour(14, 8, 44), Colour(90, 50, 110), Colour(170, 120, 80), Colour(120, 70, 190),
              0.7f, 16),
          PngType::kRgb);
  set.Add("gfxrainbow/testbg.png",
          NightSky(800, 600,
                   {Colour(4, 4, 22), Colour(24, 14, 58), Colour(50, 40, 120), Colour(90, 40, 110),
                    0.35f, 300, 160, 21}),
          PngType::kRgb);
  Canvas white(800, 600);
  white.Fill(Colour(255, 255, 255));
  set.Add("gfx/fade/fadewhite.png", white, PngType::kRgb);
}
