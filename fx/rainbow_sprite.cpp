/*
 * Builds, animates and draws one overlay sprite. CreateRainbow fills the fields and appends the
 * sprite to RainbowList. Update counts down the start delay, then turns and grows the sprite and
 * steps fadeAlpha up to maxAlpha; after lifespan active frames it steps fadeAlpha down and unlinks
 * the sprite at 0. Draw shows nothing while the delay runs, and otherwise draws with light
 * blending at the current rotation, scale and alpha.
 */
#include "fx/rainbow_sprite.h"

#include "media/media_set.h"
#include "platform/graphics.h"

namespace {

// Alpha change per frame: fading in to 0.7 takes 100 frames, and fading out from 0.5 takes about
// 72.
constexpr float kFadeStep = 0.007f;

TImage* RainbowImage(int32_t gfxType) {
  switch (gfxType) {
    case 1:
      return ImgRainbow128;
    case 2:
      return ImgRainbow128Red;
    case 3:
      return ImgRainbow128Green;
    case 4:
      return ImgRainbow128Blue;
    case 5:
      return ImgRainbow64Trail;
    case 6:
      return ImgRainbow128Shockwave;
    case 7:
      return ImgRainbow128Virel;
    default:
      return nullptr;
  }
}

}  // namespace

std::shared_ptr<TRainbow> TRainbow::CreateRainbow(Int gfxType, Int delayUntilStart, Int lifespan,
                                                  Float x, Float y, Float maxAlpha, Float rots,
                                                  Float scale, Float scaleadd, Float maxScale) {
  auto sprite = std::make_shared<TRainbow>();
  sprite->gfxType = gfxType;
  sprite->delayUntilStart = delayUntilStart;
  sprite->lifespan = lifespan;
  sprite->x = x;
  sprite->y = y;
  sprite->rots = rots;
  sprite->scale = scale;
  sprite->scaleadd = scaleadd;
  sprite->maxScale = maxScale;
  sprite->maxAlpha = maxAlpha;
  sprite->rot = 200;
  sprite->animFrame = 0;
  sprite->fadeAlpha = 0;
  sprite->fadeDirection = 0;
  sprite->AddLast(RainbowList);
  return sprite;
}

TRainbow::Int TRainbow::Update() {
  // Delays 0 and 1 both start the sprite on its first frame.
  delayUntilStart--;
  if (delayUntilStart < 0) delayUntilStart = 0;
  // While waiting, nothing moves, grows or fades, and Draw also skips the sprite.
  if (delayUntilStart != 0) return 0;

  rot += rots;
  scale += scaleadd;
  if (scale > maxScale) scale = maxScale;
  animFrame++;
  // Example: lifespan 100 turns the fade around on the 101st active frame, and fadeDirection is
  // never reset afterwards.
  if (animFrame > lifespan) fadeDirection = 1;

  if (fadeDirection == 0) {
    fadeAlpha += kFadeStep;
    if (fadeAlpha > maxAlpha) fadeAlpha = maxAlpha;
  } else {
    fadeAlpha -= kFadeStep;
    if (fadeAlpha < 0) {
      fadeAlpha = 0;
      // The sprite unlinks itself during its own Update, which the list walk allows; the fields
      // keep their last values.
      remove();
    }
  }
  return 0;
}

TRainbow::Int TRainbow::Draw() {
  if (delayUntilStart != 0) return 0;
  SetBlendMode(kBlendLight);
  SetRotation(rot);
  SetScale(scale, scale);
  SetAlpha(fadeAlpha);
  // A gfxType outside 1 to 7 draws nothing, although the blend mode, rotation, scale and alpha are
  // still set.
  if (TImage* image = RainbowImage(gfxType)) DrawImage(image, x, y, 0);
  return 0;
}

void SpawnRainbow(int32_t gfxType, int32_t delay, int32_t lifespan, int32_t x, int32_t y,
                  float maxAlpha, float rots, float scale, float scaleadd, float maxScale) {
  // The integer position becomes float, and the returned pointer is not kept here.
  TRainbow::CreateRainbow(gfxType, delay, lifespan, static_cast<float>(x), static_cast<float>(y),
                          maxAlpha, rots, scale, scaleadd, maxScale);
}
