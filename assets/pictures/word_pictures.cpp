// The word sprites that float over the board (EXCELLENT, BONUS, CLEARED, ...), each with
// a blurred twin of the same word in the same place, which the sprite fades through as it
// appears and leaves.
#include <string>

#include "pictures/kit/blur.h"
#include "pictures/kit/light.h"
#include "pictures/lettering_styles.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

struct Word {
  const char* file;
  const char* text;
  double em;
  double centre_y;
  Rgba top, bottom;
};

LetterStyle Crisp(const Word& w) {
  return {w.top, w.bottom, Colour(20, 14, 50), 3, Colour(0, 0, 20, 160), Colour(0, 0, 0, 0), 0};
}

Canvas Sharp(const Word& w) {
  Canvas c(256, 128);
  DrawLettering(c, w.text, w.em, 0.9, 128, w.centre_y, Crisp(w), 218);
  return c;
}

Canvas Soft(const Word& w) {
  Canvas c(256, 128);
  LetterStyle glow = Crisp(w);
  glow.outline = Lerp(w.bottom, Colour(255, 255, 255), 0.3f);
  glow.outline_width = 4;
  glow.shadow = Colour(0, 0, 0, 0);
  DrawLettering(c, w.text, w.em, 0.9, 128, w.centre_y, glow, 218);
  Blur(c, 3);
  return c;
}

}  // namespace

void MakeWordPictures(PictureSet& set) {
  const Word words[9] = {
      {"excellent", "EXCELLENT", 42, 64, Colour(255, 255, 210), Colour(255, 170, 30)},
      {"bonus", "BONUS", 56, 64, Colour(255, 250, 220), Colour(255, 120, 40)},
      {"combo", "COMBO", 56, 64, Colour(220, 255, 255), Colour(40, 190, 255)},
      {"cleared", "CLEARED", 50, 64, Colour(235, 255, 220), Colour(80, 220, 90)},
      {"failed", "FAILED", 54, 64, Colour(255, 220, 210), Colour(230, 50, 40)},
      {"virel", "VIREL", 60, 64, Colour(235, 250, 255), Colour(140, 90, 255)},
      {"area", "AREA", 60, 64, Colour(255, 240, 255), Colour(230, 80, 220)},
      // The level number is shown below the word, so the word sits high.
      {"level", "LEVEL", 52, 46, Colour(230, 250, 255), Colour(60, 160, 255)},
      {"nomoremoves", "NO MORE MOVES", 34, 64, Colour(255, 235, 220), Colour(255, 110, 60)},
  };
  for (const Word& w : words) {
    const std::string base = std::string("gfx/texts/") + w.file;
    set.Add(base + ".png", Sharp(w), PngType::kRgba);
    set.Add(base + "_blur.png", Soft(w), PngType::kRgba);
  }
}
