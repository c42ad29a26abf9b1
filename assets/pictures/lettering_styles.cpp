/*
 * Draws text in a LetterStyle centred on a point. The letters are rendered once as a mask, which
 * is squeezed again if it is too wide. Glow, drop shadow, outline and gradient letters are then
 * painted in that order, each over the layers before it. Every layer comes from the same mask and
 * uses the same left and top, so all of them line up.
 */
#include "pictures/lettering_styles.h"

#include <cmath>

#include "pictures/kit/exact_math.h"
#include "pictures/kit/lettering.h"

using namespace pic;

void DrawLettering(Canvas& canvas, const std::string& text, double em_pixels, double x_scale,
                   double cx, double cy, const LetterStyle& style, int max_width) {
  // The margin leaves room for the outline's spread, for three times the glow blur and for 6 more
  // pixels, so Grown and Blurred are not cut off at the mask edge.
  const int margin = static_cast<int>(style.outline_width + style.glow_radius * 3) + 6;
  Mask letters = TextMask(text, em_pixels, x_scale, em_pixels * 0.04, margin);
  InkBox ink = Ink(letters);
  const int width = ink.right - ink.left;
  if (max_width > 0 && width > max_width) {
    // The text is rendered again with x_scale reduced in proportion. For example, an ink width of
    // 500 against a limit of 400 multiplies x_scale by 0.8.
    letters = TextMask(text, em_pixels, x_scale * max_width / width, em_pixels * 0.04, margin);
    ink = Ink(letters);
  }
  // The centre of the ink box, not of the mask, is placed at (cx, cy), rounded to the nearest
  // pixel.
  const int left = static_cast<int>(std::floor(cx - (ink.left + ink.right) / 2.0 + 0.5));
  const int top = static_cast<int>(std::floor(cy - (ink.top + ink.bottom) / 2.0 + 0.5));
  const double ink_top = top + ink.top, ink_height = ink.bottom - ink.top;
  if (style.glow.a > 0) {
    // The glow is the outline blurred and added as light, so it spreads beyond the outline.
    AddMask(canvas,
            Blurred(Grown(letters, style.outline_width), static_cast<int>(style.glow_radius)), left,
            top, Flat(style.glow));
  }
  const Mask outline = Grown(letters, style.outline_width);
  if (style.shadow.a > 0) {
    // The shadow is offset by about an eighteenth of the em, at least 1 pixel, and blurred by half
    // that.
    const int drop = std::max(1, static_cast<int>(em_pixels / 18));
    PaintMask(canvas, Blurred(outline, std::max(1, drop / 2)), left + drop, top + drop,
              Flat(style.shadow));
  }
  if (style.outline_width > 0) PaintMask(canvas, outline, left, top, Flat(style.outline));
  PaintMask(canvas, letters, left, top, [&](float, float y) {
    // The gradient runs from the top of the ink to its bottom, clamped beyond those edges.
    return Lerp(style.top, style.bottom, static_cast<float>(Clamp01((y - ink_top) / ink_height)));
  });
}

LetterStyle CreamLetters() {
  // Gives a 2-pixel dark outline and a black shadow at alpha 150. Glow alpha is 0, so no glow is
  // drawn.
  return {Colour(255, 252, 236),
          Colour(240, 215, 170),
          Colour(22, 18, 40),
          2,
          Colour(0, 0, 0, 150),
          Colour(0, 0, 0, 0),
          0};
}
