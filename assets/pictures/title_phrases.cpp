// The title's story captions, IT WAS / 20 BILLION / YEARS AGO / TODAY, each as three
// layers of the same light letters in red, green and blue, drawn as light so that they
// add to white where they meet and fringe in colour where they drift apart.
#include <string>

#include "pictures/kit/light.h"
#include "pictures/lettering_styles.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

Canvas Layer(const char* text, double em, Rgba colour) {
  Canvas c(256, 128);
  LetterStyle style{
      colour, colour, Colour(0, 0, 0, 0), 0, Colour(0, 0, 0, 0), Scaled(colour, 0.45f), 4};
  DrawLettering(c, text, em, 0.9, 128, 64, style, 226);
  return c;
}

}  // namespace

void MakeTitlePhrases(PictureSet& set) {
  struct Phrase {
    const char* file;
    const char* text;
    double em;
  };
  const Phrase phrases[4] = {{"itwas", "IT WAS", 64},
                             {"twenty", "20 BILLION", 50},
                             {"yearsago", "YEARS AGO", 50},
                             {"today", "TODAY", 66}};
  const char* suffix[3] = {"_r", "_g", "_b"};
  const Rgba colours[3] = {Light(1, 0.12f, 0.08f), Light(0.1f, 1, 0.15f), Light(0.12f, 0.25f, 1)};
  for (const Phrase& p : phrases) {
    for (int i = 0; i < 3; ++i) {
      set.Add(std::string("gfx/title/") + p.file + suffix[i] + ".png",
              Layer(p.text, p.em, colours[i]), PngType::kRgb);
    }
  }
}
