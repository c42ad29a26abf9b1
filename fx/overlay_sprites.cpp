/*
 * Spawns rainbow celebrations from a fixed preset table, and forwards the per-frame update, draw
 * and clear of every live sprite to the RainbowList walks. SpawnRainbowEffect scans the whole
 * table and spawns one sprite for each row whose kind matches. A kind with several rows therefore
 * starts several sprites at the same point, staggered by their delays; kinds 9 and 13, like any
 * kind not in the table, spawn nothing.
 */
#include "fx/overlay_sprites.h"

#include "fx/entity_rainbow.h"
#include "fx/rainbow_sprite.h"

namespace {

// One sprite's settings, passed unchanged to SpawnRainbow. gfxType picks the picture, delay and
// lifespan count frames, maxAlpha caps the fade-in, rots is the rotation added per frame, and
// scale grows by scaleadd per frame up to maxScale.
struct RainbowPreset {
  Int kind;
  Int gfxType;
  Int delay;
  Int lifespan;
  float maxAlpha;
  float rots;
  float scale;
  float scaleadd;
  float maxScale;
};

// The sprites of each kind in spawn order; the delays stagger them.
constexpr RainbowPreset kPresets[] = {
    {1, 3, 100, 100, 0.7f, 1.8f, 0.5f, 0.013f, 1.5f},
    {1, 1, 1, 200, 0.5f, 1.8f, 0.5f, 0.01f, 3.5f},
    {2, 1, 0, 300, 0.5f, 0.8f, 0.5f, 0.01f, 2.5f},
    {2, 3, 170, 100, 0.5f, 1.5f, 0.3f, 0.013f, 2.0f},
    {2, 4, 200, 100, 0.7f, 1.8f, 0.5f, 0.023f, 3.5f},
    {3, 4, 0, 40, 0.7f, 0.3f, 0.2f, 0.03f, 2.0f},
    {3, 4, 25, 100, 0.8f, 0.9f, 0.5f, 0.01f, 2.0f},
    {3, 1, 100, 120, 0.4f, 2.3f, 0.3f, 0.003f, 1.0f},
    {4, 3, 0, 60, 0.6f, 0.3f, 0.1f, 0.013f, 1.0f},
    {4, 3, 30, 70, 0.7f, 1.4f, 0.1f, 0.014f, 1.4f},
    {4, 3, 60, 100, 0.8f, 2.1f, 0.1f, 0.015f, 2.0f},
    {5, 1, 0, 90, 0.5f, 0.6f, 0.1f, 0.006f, 2.0f},
    {5, 1, 90, 200, 0.4f, 1.8f, 0.2f, 0.012f, 2.2f},
    {6, 1, 0, 70, 0.2f, 1.3f, 0.3f, 0.012f, 2.2f},
    {6, 1, 30, 70, 0.4f, 1.3f, 0.32f, 0.012f, 2.2f},
    {6, 1, 60, 70, 0.4f, 1.1f, 0.33f, 0.012f, 2.2f},
    {6, 1, 100, 70, 0.4f, 1.0f, 0.35f, 0.012f, 2.2f},
    {6, 1, 150, 130, 1.0f, 2.9f, 0.35f, 0.008f, 2.0f},
    {7, 5, 0, 80, 0.1f, 1.3f, 0.4f, 0.006f, 1.3f},
    {8, 1, 1, 220, 0.35f, 0.7f, 0.1f, 0.013f, 3.5f},
    {10, 6, 0, 90, 0.65f, 1.8f, 0.3f, 0.04f, 5.5f},
    {11, 7, 0, 90, 1.0f, 0, 0.03f, 0.025f, 5.0f},
    {11, 7, 90, 90, 1.0f, 0, 0.1f, 0.04f, 4.0f},
    {11, 7, 125, 90, 1.0f, 0, 0.1f, 0.03f, 4.0f},
    {12, 6, 0, 40, 0.85f, 1.8f, 0.2f, 0.08f, 5.5f},
    {14, 5, 0, 120, 1.0f, 1.8f, 0.03f, 0.017f, 3.7f},
    {15, 5, 0, 80, 0.85f, 1.8f, 0.6f, 0.035f, 6.0f},
};

}  // namespace

void SpawnRainbowEffect(Int kind, Int x, Int y) {
  // Example: kind 4 starts three green sprites at delays 0, 30 and 60; the first grows from 0.1 by
  // 0.013 per frame and caps at 1.0 after 70 frames.
  for (const RainbowPreset& row : kPresets) {
    if (row.kind != kind) continue;
    SpawnRainbow(row.gfxType, row.delay, row.lifespan, x, y, row.maxAlpha, row.rots, row.scale,
                 row.scaleadd, row.maxScale);
  }
}

void UpdateRainbows() {
  // Each of these calls goes through RainbowList, which starts null in entity_rainbow.cpp, so it
  // must point to a list first.
  UpdateRainbowList(RainbowList);
}

void DrawRainbows() {
  DrawRainbowList(RainbowList);
}

void ClearRainbows() {
  RemoveRainbowList(RainbowList);
}

Int CountRainbows() {
  return RainbowList->Count();
}
