// Letters from DejaVu Sans Bold as coverage masks, with the outline, shadow and glow
// operations the game's lettering is built from.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pictures/kit/canvas.h"

namespace pic {

struct Mask {
  int width = 0, height = 0;
  // Where the pen started on the baseline, in mask pixels.
  int origin_x = 0, baseline_y = 0;
  std::vector<float> value;

  float At(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0.0f
                                                       : value[static_cast<size_t>(y) * width + x];
  }
};

struct InkBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool empty = true;
};

// The text set on one line, em_pixels high, its shapes widened by x_scale; `tracking`
// adds pixels between letters. The mask has a margin of `margin` clear pixels all round.
Mask TextMask(const std::string& text, double em_pixels, double x_scale = 1, double tracking = 0,
              int margin = 8);
InkBox Ink(const Mask& mask);
// Spreads the mask by a disc of `radius` pixels (an outline when painted beneath).
Mask Grown(const Mask& mask, double radius);
// A soft version: three box passes of `radius`.
Mask Blurred(const Mask& mask, int radius);

// Paints colour(x, y) through the mask placed with its top left at (left, top). The colour
// function gets picture coordinates.
void PaintMask(Canvas& canvas, const Mask& mask, int left, int top,
               const std::function<Rgba(float, float)>& colour);
void AddMask(Canvas& canvas, const Mask& mask, int left, int top,
             const std::function<Rgba(float, float)>& colour);
inline std::function<Rgba(float, float)> Flat(Rgba c) {
  return [c](float, float) { return c; };
}

}  // namespace pic
