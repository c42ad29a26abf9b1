/*
 * Keeps a fixed pool of glow particles in parallel arrays, with RgbParticleActive marking the
 * slots in use. SpawnRgbParticle fills the first free slot and turns a heading into a per-frame
 * velocity, and both emitters feed it random headings and speeds from (400, 300).
 * UpdateRgbParticles is the per-frame step: it draws each active particle, moves it, eases its
 * alpha and counts down its life.
 */
#include "fx/rgb_particles.h"

#include "fx/lerp.h"
#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"

// Entry i of every array belongs to the same particle; the values only count while
// RgbParticleActive[i] is 1.
float RgbParticleX[RgbParticleCount];
float RgbParticleY[RgbParticleCount];
float RgbParticleVX[RgbParticleCount];
float RgbParticleVY[RgbParticleCount];
float RgbParticleAngle[RgbParticleCount];
float RgbParticleSpeed[RgbParticleCount];
float RgbParticleScale[RgbParticleCount];
int32_t RgbParticleLife[RgbParticleCount];
uint8_t RgbParticleColour[RgbParticleCount];
float RgbParticleAlpha[RgbParticleCount];
float RgbParticleAlphaTarget[RgbParticleCount];
uint8_t RgbParticleActive[RgbParticleCount];

int32_t RgbEmitInterval = 0;
int32_t RgbEmitTimer = 0;

namespace {

TImage* RgbImage(uint8_t colour) {
  switch (colour) {
    case 0:
      return ImgRgbR;
    case 1:
      return ImgRgbG;
    case 2:
      return ImgRgbB;
    default:
      return nullptr;
  }
}

}  // namespace

void SpawnRgbParticle(float x, float y, float angle, float speed, float scale, float life,
                      uint8_t colour) {
  // The search starts at slot 0, so freed slots are refilled lowest first.
  int32_t slot = 0;
  while (slot < RgbParticleCount && RgbParticleActive[slot] != 0) slot++;
  if (slot == RgbParticleCount) return;
  RgbParticleX[slot] = x;
  RgbParticleY[slot] = y;
  // Subtracting 90 makes heading 0 point up on the y-down screen: angle 90 with speed 3 gives VX =
  // 3 and VY = 0, a move to the right.
  RgbParticleVX[slot] = static_cast<float>(CosDegrees(angle - 90.0) * speed);
  RgbParticleVY[slot] = static_cast<float>(SinDegrees(angle - 90.0) * speed);
  RgbParticleAngle[slot] = angle;
  RgbParticleSpeed[slot] = speed;
  RgbParticleScale[slot] = scale;
  RgbParticleLife[slot] = static_cast<int32_t>(life);
  RgbParticleActive[slot] = 1;
  RgbParticleColour[slot] = colour;
  RgbParticleAlpha[slot] = 0;
  RgbParticleAlphaTarget[slot] = 0;
}

void EmitRgbParticles() {
  RgbEmitInterval = 7;
  RgbEmitTimer++;
  if (RgbEmitTimer <= RgbEmitInterval) return;
  RgbEmitTimer = 0;
  const float angle = static_cast<float>(RandomRange(0, 360));
  const float speed = static_cast<float>(RandomRange(2.4, 3.8));
  const float life = static_cast<float>(RandomRange(100, 200));
  const uint8_t colour = static_cast<uint8_t>(RandomInt(0, 2));
  SpawnRgbParticle(400, 300, angle, speed, 4.5f, life, colour);
}

void EmitRgbParticle() {
  const float angle = static_cast<float>(RandomRange(0, 360));
  const float speed = static_cast<float>(RandomRange(1.5, 4.3));
  const uint8_t colour = static_cast<uint8_t>(RandomInt(0, 2));
  SpawnRgbParticle(400, 300, angle, speed, 5.0f, 200, colour);
}

void UpdateRgbParticles() {
  SetBlendMode(kBlendLight);
  for (int32_t i = 0; i < RgbParticleCount; i++) {
    if (RgbParticleActive[i] != 1) continue;
    // Brightens toward 0.7 while more than 70 frames remain, then fades toward nothing.
    if (RgbParticleLife[i] > 70) {
      // At 0.03 per frame the target reaches the 0.7 cap after about 24 frames, and the drawn
      // alpha closes 7% of its gap to the target each frame.
      RgbParticleAlphaTarget[i] += 0.03f;
      if (RgbParticleAlphaTarget[i] > 0.7f) RgbParticleAlphaTarget[i] = 0.7f;
    }
    RgbParticleAlpha[i] = Lerp(RgbParticleAlpha[i], RgbParticleAlphaTarget[i], 0.07f);
    SetRotation(RgbParticleAngle[i]);
    SetScale(RgbParticleScale[i], RgbParticleScale[i]);
    SetAlpha(RgbParticleAlpha[i]);
    // The particle is drawn before it moves, so it first appears at its spawn point.
    DrawImage(RgbImage(RgbParticleColour[i]), RgbParticleX[i], RgbParticleY[i], 0);
    RgbParticleX[i] += RgbParticleVX[i];
    RgbParticleY[i] += RgbParticleVY[i];
    // At a life of exactly 70 neither branch runs, so the target holds for that frame.
    if (RgbParticleLife[i] < 70) RgbParticleAlphaTarget[i] = 0;
    if (RgbParticleLife[i] > 0) {
      RgbParticleLife[i]--;
      // Life 100 gives 100 drawn updates, and the slot frees on the last of them.
      if (RgbParticleLife[i] == 0) RgbParticleActive[i] = 0;
    }
  }
}
