// The score digits (top row) and their glow halos (bottom row), drawn as light, each
// digit narrow enough for the 24-pixel spacing; and the HIGH SCORE caption of the title.
#include <string>

#include "pictures/kit/exact_math.h"
#include "pictures/kit/lettering.h"
#include "pictures/kit/light.h"
#include "pictures/lettering_styles.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

Canvas ScoreSheet() {
  Canvas c(640, 128);
  for (int d = 0; d < 10; ++d) {
    const Mask digit = TextMask(std::string(1, static_cast<char>('0' + d)), 40, 0.78, 0, 12);
    const InkBox ink = Ink(digit);
    const int left = 64 * d + 32 - (ink.left + ink.right) / 2;
    const int top = 32 - (ink.top + ink.bottom) / 2;
    const double ink_top = top + ink.top, ink_height = ink.bottom - ink.top;
    // The digit: white-hot at the top through gold, with a thin orange rim.
    PaintMask(c, Grown(digit, 1.2), left, top, Flat(Colour(255, 130, 20)));
    PaintMask(c, digit, left, top, [&](float, float y) {
      const float t = static_cast<float>(Clamp01((y - ink_top) / ink_height));
      return Lerp(Colour(255, 255, 235), Colour(255, 200, 50), t);
    });
    // Its halo, one row down.
    const Mask halo = Blurred(Grown(digit, 3), 4);
    PaintMask(c, halo, left, top + 64, Flat(Colour(255, 150, 40, 210)));
  }
  return c;
}

Canvas HighScoreCaption() {
  Canvas c(104, 22);
  LetterStyle style{Colour(255, 245, 200),
                    Colour(255, 180, 50),
                    Colour(0, 0, 0, 0),
                    0,
                    Colour(0, 0, 0, 0),
                    Light(1, 0.5f, 0.1f, 0.6f),
                    2};
  DrawLettering(c, "HIGH SCORE", 15, 0.9, 52, 11, style);
  return c;
}

}  // namespace

void MakeScoreDigits(PictureSet& set) {
  set.Add("gfx/fonts/score.png", ScoreSheet(), PngType::kRgba);
  set.Add("gfx/texts/highscore_text.png", HighScoreCaption(), PngType::kRgb);
}
