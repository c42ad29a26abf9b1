// The ring meter: two half discs (filled and empty) that the meter turns to build its pie,
// the bezel drawn over them that hides the rim and the seams, and the earth shown over a
// full meter (also the chapter summary's medal).
#include <algorithm>
#include <cmath>

#include "pictures/earth_globe.h"
#include "pictures/kit/exact_math.h"
#include "pictures/kit/light.h"
#include "pictures/kit/shapes.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

// The upper half (rows 0..63) of a disc filling the square: opaque, straight edge exactly
// on the horizontal diameter, shaded only by radius so that any turn of it looks alike.
Canvas HalfDisc(Rgba centre, Rgba rim) {
  Canvas c(128, 128);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 128; ++x) {
      const double dx = x + 0.5 - 64, dy = y + 0.5 - 64;
      const double r = std::sqrt(dx * dx + dy * dy);
      const float cover = Coverage(r - 64);
      if (cover <= 0) continue;
      c.At(x, y) = Scaled(Lerp(centre, rim, static_cast<float>(Clamp01(r / 64))), cover);
    }
  }
  return c;
}

// A metal bezel over the disc's outer rim, a hub over the centre where the seams meet, and
// a glassy shine; the rest stays clear so the pie shows.
Canvas Bezel() {
  Canvas c(128, 128);
  c.Over(
      0, 0, 128, 128,
      [](float x, float y) {
        const double r = std::sqrt((x - 64.0) * (x - 64.0) + (y - 64.0) * (y - 64.0));
        return std::max(Coverage(std::fabs(r - 57.5) - 6.5), Coverage(r - 8));
      },
      [](float x, float y) {
        const double dx = x - 64.0, dy = y - 64.0;
        const double r = std::sqrt(dx * dx + dy * dy);
        const double lit = Clamp01(0.5 - (dx + dy) / (2 * std::max(r, 1.0)) * 0.5);
        const double groove = Falloff(r - 57.5, 2.2);
        Rgba metal = Lerp(Colour(60, 70, 110), Colour(220, 230, 255), static_cast<float>(lit));
        metal = Lerp(metal, Colour(30, 30, 60), static_cast<float>(groove * 0.5));
        if (r < 9)
          metal = Lerp(Colour(240, 245, 255), Colour(90, 100, 150),
                       static_cast<float>(Clamp01((dx + dy + 8) / 16)));
        return metal;
      });
  // Inner and outer dark edges.
  c.Over(
      0, 0, 128, 128,
      [](float x, float y) {
        const double r = std::sqrt((x - 64.0) * (x - 64.0) + (y - 64.0) * (y - 64.0));
        return std::max(Coverage(std::fabs(r - 51) - 0.9), Coverage(std::fabs(r - 63.2) - 0.7));
      },
      [](float, float) { return Colour(14, 14, 40); });
  // A glass shine across the upper left of the face.
  c.Over(
      0, 0, 128, 128,
      [](float x, float y) {
        const double r = std::sqrt((x - 64.0) * (x - 64.0) + (y - 64.0) * (y - 64.0));
        const double s = std::sqrt((x - 52.0) * (x - 52.0) + (y - 40.0) * (y - 40.0));
        return r < 50 ? static_cast<float>(0.22 * Smoothstep(30, 18, s) * Smoothstep(8, 14, r))
                      : 0.0f;
      },
      [](float, float) { return Colour(255, 255, 255); });
  return c;
}

}  // namespace

void MakeMeterPictures(PictureSet& set) {
  set.Add("gfx/meter/meter.png", Bezel(), PngType::kRgba);
  set.Add("gfx/meter/meterfull.png", HalfDisc(Colour(200, 250, 255), Colour(20, 140, 240)),
          PngType::kRgba);
  set.Add("gfx/meter/meterempty.png", HalfDisc(Colour(30, 34, 70), Colour(12, 14, 40)),
          PngType::kRgba);
  set.Add("gfx/meter/meterearth.png", EarthGlobe(128, 52), PngType::kRgba);
}
