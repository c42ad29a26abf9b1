// Turned pictures on the CPU path: a rotated (and scaled) picture composited by light or alpha
// blending, sampled exactly as pixman samples a transformed picture, but only over the pixels
// the turned rectangle can reach and without pixman's generic per-pixel fetch and combine.
#pragma once

#include <pixman.h>

#include <cstdint>

enum class TurnedBlend {
  kAdd,   // target + picture x mask, saturated
  kOver,  // picture x mask over the target, which shows through by 1 - picture alpha x mask alpha
};

// The factors, 0..255, that each channel of the sampled picture is multiplied by.
struct TurnedMask {
  uint32_t a, r, g, b;
};

// Composites the pre-multiplied a8r8g8b8 picture over the pixels x0..x1, y0..y1 of the target
// (a8r8g8b8 or x8r8g8b8); the transform takes a target pixel's centre to a picture point, and
// outside the picture is nothing. False, having drawn nothing, for other formats.
bool DrawTurned(pixman_image_t* picture, const pixman_transform_t& transform, bool filtered,
                TurnedBlend blend, const TurnedMask& mask, pixman_image_t* target, int x0, int y0,
                int x1, int y1);
