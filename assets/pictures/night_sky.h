// Deep night skies: a vertical gradient, soft nebula clouds and sparse stars, never pure
// black (masked pictures would get holes). Shared by the backgrounds, the title backdrop
// and the splashes.
#pragma once

#include <cstdint>

#include "pictures/kit/canvas.h"

struct SkyLook {
  pic::Rgba top, bottom;         // the gradient
  pic::Rgba nebula_a, nebula_b;  // the two nebula tints
  float nebula_strength;         // 0..1
  double nebula_scale;           // pixels per noise unit
  int star_count;
  uint32_t seed;
};

pic::Canvas NightSky(int width, int height, const SkyLook& look);

// Lifts every pixel to at least (1,1,1) and clamps overflow, so the platform's masking of
// pure black leaves no holes.
void KeepOpaque(pic::Canvas& canvas);
