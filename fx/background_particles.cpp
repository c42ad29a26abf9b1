#include "fx/background_particles.h"

#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/graphics.h"

float BgParticleX[BgParticleCount];
float BgParticleY[BgParticleCount];
float BgParticleSpeed[BgParticleCount];

float BgParticlePhase = 0;

namespace {
// Motes 81 to 99 are scattered with the others but never shown.
constexpr int32_t kMotesShown = 81;
}  // namespace

void InitBackgroundParticles() {
  for (int32_t i = 0; i < 100; i++) {
    BgParticleY[i] = static_cast<float>(RandomInt(0, -600));
    BgParticleX[i] = static_cast<float>(RandomInt(0, 300));
    BgParticleSpeed[i] = static_cast<float>(RandomRange(0.1, 0.3));
  }
}

void DrawBackgroundParticles() {
  for (int32_t i = 0; i < kMotesShown; i++) {
    DrawBackgroundParticle(i, 50, 600, BgParticlePhase + 10.0f * i);
  }
  BgParticlePhase += 0.6f;
}

void DrawBackgroundParticle(int32_t i, float baseX, float baseY, float a) {
  const double pulse = SinDegrees(a);
  SetBlendMode(kBlendLight);
  SetAlpha(static_cast<float>(0.3 + 0.2 * pulse));
  SetRotation(static_cast<float>(50 * SinDegrees(a + 90.0)));
  const float scale = static_cast<float>(0.6 + 0.3 * pulse);
  SetScale(scale, scale);
  DrawImage(ImgBgParticle01, static_cast<float>(baseX + BgParticleX[i] + 24 * pulse),
            baseY + BgParticleY[i], 0);
  // A mote that rises out of the top comes back in just below the bottom edge.
  BgParticleY[i] -= BgParticleSpeed[i];
  if (BgParticleY[i] < -650) BgParticleY[i] = 20;
}
