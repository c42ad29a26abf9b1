// Smooth value noise and its fractal sum, for nebulae, clouds and textures.
#pragma once

#include <cstdint>

namespace pic {

// 0..1, smooth, with features about one unit apart.
double ValueNoise(double x, double y, uint32_t seed);
// Sum of octaves at doubling frequency and halving weight, normalised to 0..1.
double FractalNoise(double x, double y, int octaves, uint32_t seed);

}  // namespace pic
