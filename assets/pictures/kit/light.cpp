/*
 * Soft falloff, additive round glows and hue and colour helpers for pictures built as light added
 * to black.
 */
#include "pictures/kit/light.h"

#include <cmath>

#include "pictures/kit/exact_math.h"

namespace pic {

float Falloff(double distance, double radius) {
  // This is (1 - d²/r²)³, clamped to 0 beyond the radius. At d = r/2 it gives 0.75³ ≈ 0.42.
  const double t = Clamp01(1 - (distance * distance) / (radius * radius));
  return static_cast<float>(t * t * t);
}

void AddGlow(Canvas& canvas, double cx, double cy, double radius, Rgba colour, float strength) {
  // The box is padded by one pixel before and two after. The int casts truncate, and the padding
  // keeps the whole disc inside the box.
  const int x0 = static_cast<int>(cx - radius - 1), x1 = static_cast<int>(cx + radius + 2);
  const int y0 = static_cast<int>(cy - radius - 1), y1 = static_cast<int>(cy + radius + 2);
  canvas.Add(
      x0, y0, x1, y1,
      [&](float x, float y) {
        const double dx = x - cx, dy = y - cy;
        return Falloff(std::sqrt(dx * dx + dy * dy), radius) * strength;
      },
      [&](float, float) { return colour; });
}

Rgba Hue(double h, float alpha) {
  // This wraps any h into [0, 1).
  h = h - std::floor(h);
  const double s = h * 6;
  auto channel = [&](double offset) {
    // Each channel is a clamped triangle over six sectors. At h 0, red gets |0-3|-1 = 2, which
    // clamps to 1, while green (offset 4) and blue (offset 2) both get 0.
    double d = std::fabs(std::fmod(s + offset, 6.0) - 3);
    return static_cast<float>(Clamp01(d - 1));
  };
  return Light(channel(0), channel(4), channel(2), alpha);
}

Rgba Light(float r, float g, float b, float a) {
  // The returned colour is premultiplied: each channel is scaled by alpha.
  return {r * a, g * a, b * a, a};
}

}  // namespace pic
