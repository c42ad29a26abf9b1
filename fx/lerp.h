// The per-frame easing step: value = Lerp(value, target, rate) moves a value part of the way.
#pragma once

inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
