// The four font sheets: 47 cells of 64 x 64 in one row (digits, capitals, punctuation and
// an empty cell for the space), the same glyphs in four colourings. Letters advance 27
// pixels, so each glyph, outline included, is kept within that width; all glyphs share
// one baseline so a line of text sits level.
#include <algorithm>
#include <string>

#include "pictures/kit/exact_math.h"
#include "pictures/kit/lettering.h"
#include "pictures/picture_groups.h"

using namespace pic;

namespace {

const char kGlyphs[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.,:-/()+!?";

constexpr double kEm = 46;
constexpr int kBaseline = 49;   // cap height about 33, so capitals span rows 16..49
constexpr int kBodyWidth = 21;  // the widest letter body; outline and shadow bring it to 27

struct FontLook {
  Rgba top, bottom, edge;
  double edge_width;
  bool shadow;
};

Canvas Sheet(const FontLook& look) {
  Canvas c(3008, 64);
  for (int cell = 0; cell < 46; ++cell) {
    const std::string ch(1, kGlyphs[cell]);
    // Narrow every glyph by the same amount, and the wide ones further to fit the body.
    const Mask probe = TextMask(ch, kEm, 1, 0, 0);
    const InkBox probe_ink = Ink(probe);
    const int probe_width = probe_ink.right - probe_ink.left;
    const double squeeze =
        std::min(0.82, static_cast<double>(kBodyWidth) / std::max(probe_width, 1));
    const Mask glyph = TextMask(ch, kEm, squeeze, 0, 6);
    const InkBox ink = Ink(glyph);
    const int left = 64 * cell + 32 - (ink.left + ink.right) / 2;
    const int top = kBaseline - glyph.baseline_y;
    const Mask edge = Grown(glyph, look.edge_width);
    if (look.shadow) {
      PaintMask(c, Blurred(edge, 1), left + 1, top + 2, Flat(Colour(10, 6, 20, 170)));
    }
    PaintMask(c, edge, left, top, Flat(look.edge));
    PaintMask(c, glyph, left, top, [&](float, float y) {
      return Lerp(look.top, look.bottom, static_cast<float>(Clamp01((y - 16) / 33.0)));
    });
  }
  return c;
}

}  // namespace

void MakeFontSheets(PictureSet& set) {
  const FontLook looks[4] = {
      // 1: cream white, dark outline, drop shadow.
      {Colour(255, 253, 240), Colour(240, 225, 190), Colour(30, 22, 34), 1.8, true},
      // 2: orange-yellow with a red edge.
      {Colour(255, 235, 90), Colour(255, 140, 20), Colour(190, 25, 15), 1.8, true},
      // 3: yellow-green.
      {Colour(235, 255, 120), Colour(130, 215, 40), Colour(30, 70, 10), 1.2, false},
      // 4: pale cyan with a blue edge.
      {Colour(225, 250, 255), Colour(150, 225, 255), Colour(25, 70, 200), 1.8, false},
  };
  for (int i = 0; i < 4; ++i) {
    set.Add("gfx/fontset" + std::to_string(i + 1) + ".png", Sheet(looks[i]), PngType::kRgba);
  }
}
