// Ready-made lettering in the game's look: gradient letters with an outline, a drop
// shadow and an optional glow, placed centred on a point.
#pragma once

#include <string>

#include "pictures/kit/canvas.h"

struct LetterStyle {
  pic::Rgba top, bottom;  // the letters' vertical gradient
  pic::Rgba outline;
  double outline_width;
  pic::Rgba shadow;  // alpha 0 for none
  pic::Rgba glow;    // alpha 0 for none, added as light
  double glow_radius;
};

// Draws the text em_pixels high, squeezed by x_scale, centred on (cx, cy) by its ink;
// squeezed further where its ink would be wider than max_width (0: no limit).
void DrawLettering(pic::Canvas& canvas, const std::string& text, double em_pixels, double x_scale,
                   double cx, double cy, const LetterStyle& style, int max_width = 0);

// The game's cream lettering with a dark outline, for captions on panels and splashes.
LetterStyle CreamLetters();
