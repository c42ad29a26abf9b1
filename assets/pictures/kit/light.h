// Light on black: soft round glows, rays, hues and the small helpers the additive
// pictures share.
#pragma once

#include "pictures/kit/canvas.h"

namespace pic {

// Falls smoothly from 1 at distance 0 to 0 at `radius`.
float Falloff(double distance, double radius);
// Adds a round glow of the colour, bright at the centre.
void AddGlow(Canvas& canvas, double cx, double cy, double radius, Rgba colour, float strength = 1);
// A hue from the colour wheel (0 red, 1/3 green, 2/3 blue), full saturation.
Rgba Hue(double h, float alpha = 1);
// A straight colour from floats 0..1.
Rgba Light(float r, float g, float b, float a = 1);

}  // namespace pic
