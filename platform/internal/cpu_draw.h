// The CPU drawing path: every draw composited straight into the surface's pixels by pixman,
// turned ones by light or alpha blending by turned_draw (pre-multiplied pictures; colour and
// alpha as a mask), with the same meaning as the accelerated renderer's draws.
#pragma once

#include <pixman.h>

#include <cstdint>

struct CpuTint {
  int blend;
  uint8_t r, g, b, alpha;
};

// The surface the CPU path draws into; null while none is open.
void SetCpuTarget(pixman_image_t* target);
pixman_image_t* CpuTarget();

// A picture of width x height centred on (x, y), drawn w x h (a negative size mirrors it),
// turned clockwise by degrees about its centre.
void CpuDrawPicture(pixman_image_t* picture, int width, int height, bool filtered, float x, float y,
                    float w, float h, float degrees, const CpuTint& tint);
// A rectangle from its corner, of a signed size.
void CpuFillRect(float x, float y, float w, float h, const CpuTint& tint);
void CpuClear(uint8_t r, uint8_t g, uint8_t b);
