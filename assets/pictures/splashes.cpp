// The two start-up splashes (the portal's and the maker's), shown full screen over black,
// and the two loading captions that are loaded but never shown.
#include <cmath>

#include "pictures/kit/exact_math.h"
#include "pictures/kit/light.h"
#include "pictures/kit/shapes.h"
#include "pictures/lettering_styles.h"
#include "pictures/night_sky.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

// The portal: a glowing ring of swirling light with the publisher's name beneath.
Canvas PortalSplash() {
  // The sky is nearly black and sparsely starred, so the added ring dominates.
  Canvas c = NightSky(800, 600,
                      {Colour(3, 3, 14), Colour(10, 8, 30), Colour(40, 30, 110),
                       Colour(20, 60, 110), 0.3f, 220, 140, 31});
  // Light is added only in the 300-pixel square centred on (400, 210).
  c.Add(
      250, 60, 550, 360,
      [](float x, float y) {
        const double dx = x - 400, dy = y - 210;
        const double r = std::sqrt(dx * dx + dy * dy);
        const double a = Atan2(dy, dx);
        // Five swirl arms whose phase drifts 0.09 radian per pixel outward, so they bend; squaring
        // sharpens them.
        const double swirl = Pow(0.5 + 0.5 * Cos(5 * a + r * 0.09), 2);
        // A soft band around radius 100, brightened along the arms, plus a faint fill inside it.
        return static_cast<float>(Falloff(r - 100, 34) * (0.45 + 0.6 * swirl) +
                                  0.3 * Falloff(r, 100));
      },
      [](float x, float y) {
        const double dx = x - 400, dy = y - 210;
        const double r = std::sqrt(dx * dx + dy * dy);
        // Cyan up to radius 70, violet from radius 130.
        return Lerp(Light(0.35f, 0.9f, 1), Light(0.75f, 0.4f, 1),
                    static_cast<float>(Clamp01((r - 70) / 60)));
      });
  AddGlow(c, 400, 210, 60, Light(1, 1, 1), 0.35f);
  LetterStyle style = CreamLetters();
  style.glow = Light(0.3f, 0.6f, 1, 0.6f);
  style.glow_radius = 6;
  // The name is centred at x 400 below the ring, with the same centring Caption relies on.
  DrawLettering(c, "NOVAPORT", 64, 1, 400, 410, style);
  LetterStyle small = CreamLetters();
  // Both gradient ends share one colour, so the smaller word is a flat tint.
  small.top = small.bottom = Colour(170, 190, 230);
  DrawLettering(c, "GAMES", 28, 1, 400, 468, small);
  // Clamps the additions and lifts any black the lettering left behind.
  KeepOpaque(c);
  return c;
}

// The maker: a moth of light over the studio's name.
Canvas MakerSplash() {
  Canvas c = NightSky(800, 600,
                      {Colour(6, 3, 12), Colour(18, 8, 26), Colour(90, 40, 60), Colour(50, 30, 100),
                       0.25f, 240, 120, 32});
  // Side is -1 then 1; it mirrors dx, so one lambda draws both wings.
  for (int side = -1; side <= 1; side += 2) {
    c.Add(
        250, 80, 550, 340,
        [side](float x, float y) {
          // Each wing: two overlapping ellipses leaning out from the body.
          const double dx = (x - 400) * side, dy = y - 210;
          // The upper ellipse is centred 62 out and 30 up with radii 70 by 48; the lower one is 48
          // out and 48 down with radii 48 by 36.
          const double u1 = (dx - 62) / 70, v1 = (dy + 30) / 48;
          const double u2 = (dx - 48) / 48, v2 = (dy - 48) / 36;
          const double w1 = std::sqrt(u1 * u1 + v1 * v1), w2 = std::sqrt(u2 * u2 + v2 * v2);
          // Scaling the unit-ellipse distance by about the radius turns it into roughly pixels,
          // giving an edge about one pixel soft.
          const double wing = std::max(Coverage((w1 - 1) * 40), Coverage((w2 - 1) * 36));
          // Nine veins fan out from (400, 200).
          const double vein = 0.55 + 0.45 * Cos(Atan2(dy + 10, dx) * 9);
          return static_cast<float>(wing * (0.45 + 0.5 * vein));
        },
        [](float x, float y) {
          // Warm yellow near the body turns to red where d reaches 1, for example 130 pixels out
          // sideways.
          const double d = std::fabs(x - 400) / 130 + std::fabs(y - 210) / 260;
          return Lerp(Light(1, 0.85f, 0.45f), Light(1, 0.45f, 0.35f),
                      static_cast<float>(Clamp01(d)));
        });
  }
  // The body is painted opaque over the wings: a box 14 wide centred on (400, 214).
  c.Over(
      380, 130, 420, 300,
      [](float x, float y) { return Coverage(BoxDistance(x, y, 400, 214, 7, 62, 7)); },
      [](float, float) { return Colour(255, 240, 210); });
  AddGlow(c, 400, 210, 120, Light(1, 0.7f, 0.4f), 0.25f);
  LetterStyle style = CreamLetters();
  style.glow = Light(1, 0.6f, 0.3f, 0.5f);
  style.glow_radius = 6;
  DrawLettering(c, "BRIGHTMOTH", 60, 1, 400, 410, style);
  LetterStyle small = CreamLetters();
  small.top = small.bottom = Colour(230, 200, 170);
  DrawLettering(c, "STUDIO", 28, 1, 400, 466, small);
  KeepOpaque(c);
  return c;
}

// The text is centred in a canvas that is otherwise left as created; it is stored as RGBA below,
// so transparency survives.
Canvas Caption(int width, int height, const char* text, double em) {
  Canvas c(width, height);
  DrawLettering(c, text, em, 1, width / 2.0, height / 2.0, CreamLetters());
  return c;
}

}  // namespace

// The captions keep alpha, while the opaque splashes are stored as RGB.
void MakeSplashes(PictureSet& set) {
  set.Add("gfx/loading/loading.png", Caption(225, 32, "LOADING", 22), PngType::kRgba);
  set.Add("gfx/loading/sneakpeek.png", Caption(272, 44, "SNEAK PEEK", 28), PngType::kRgba);
  set.Add("gfx/splash/hoppmarksplash.png", MakerSplash(), PngType::kRgb);
  set.Add("gfx/splash/portal_800_600.png", PortalSplash(), PngType::kRgb);
}
