// One overlay sprite: a large glowing picture that waits, then spins, grows and fades in,
// holds, fades out and takes itself out of the sprite list.
#pragma once

#include <cstdint>
#include <memory>

#include "fx/entity_rainbow.h"

class TRainbow : public TEntityRainbow {
 public:
  using Int = int32_t;
  using Float = float;

  // Makes a sprite turned to 200 degrees and appends it to RainbowList.
  static std::shared_ptr<TRainbow> CreateRainbow(Int gfxType, Int delayUntilStart, Int lifespan,
                                                 Float x, Float y, Float maxAlpha, Float rots,
                                                 Float scale, Float scaleadd, Float maxScale);
  Int Update() override;
  Int Draw() override;

  Float x = 0, y = 0;
  Float xs = 0, ys = 0;
  Int color[3] = {};
  Float rot = 0;
  Float rots = 0;
  Int animFrame = 0;
  Int animRateEveryN = 0;
  Float particleScale = 0;
  Int particleColor = 0;
  Int gfxType = 0;
  Int delayUntilStart = 0;
  Int lifespan = 0;
  Float scale = 0;
  Float scaleadd = 0;
  Float fadeAlpha = 0;
  Int fadeDirection = 0;
  Float maxAlpha = 0;
  Float maxScale = 0;
};

void SpawnRainbow(int32_t gfxType, int32_t delay, int32_t lifespan, int32_t x, int32_t y,
                  float maxAlpha, float rots, float scale, float scaleadd, float maxScale);
