/*
 * Tests a fixed pool of RGB particles held in parallel global arrays indexed by slot, with
 * RgbParticleActive marking the used slots. SpawnRgbParticle fills a free slot, UpdateRgbParticles
 * moves and ages the particles, and EmitRgbParticles spawns on a timer.
 */
#include "fx/rgb_particles.h"

#include <gtest/gtest.h>

namespace {

class RgbParticlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The arrays and the timer are globals that outlive each test, so every test clears them
    // itself.
    for (int i = 0; i < RgbParticleCount; i++) RgbParticleActive[i] = 0;
    RgbEmitTimer = 0;
  }
};

int ActiveParticles() {
  int active = 0;
  for (int i = 0; i < RgbParticleCount; i++) active += RgbParticleActive[i];
  return active;
}

TEST_F(RgbParticlesTest, EveryEighthCallEmitsOneParticleFromTheCentre) {
  for (int call = 1; call <= 24; call++) {
    EmitRgbParticles();
    // Integer division: calls 1 to 7 emit nothing, call 8 emits the first particle and call 16 the
    // second.
    EXPECT_EQ(ActiveParticles(), call / 8) << "call " << call;
  }
  EXPECT_EQ(RgbParticleX[0], 400.0f);
  EXPECT_EQ(RgbParticleScale[0], 4.5f);
  EXPECT_GE(RgbParticleLife[0], 100);
}

TEST_F(RgbParticlesTest, AFullPoolDropsRequestsUntilAParticleRunsOut) {
  // Slot 7 gets a life of 1, so it frees on the first update; the 41st request finds no free slot
  // and is dropped.
  for (int i = 0; i < 40; i++) SpawnRgbParticle(400, 300, 90, 2, 1, i == 7 ? 1 : 300, 0);
  SpawnRgbParticle(1, 2, 0, 1, 1, 50, 1);
  EXPECT_EQ(ActiveParticles(), 40);
  EXPECT_NE(RgbParticleX[7], 1.0f);

  UpdateRgbParticles();
  EXPECT_EQ(RgbParticleActive[7], 0);
  EXPECT_FLOAT_EQ(RgbParticleX[8], 402) << "angle 90 flies to the right";
  SpawnRgbParticle(1, 2, 0, 1, 1, 50, 1);
  // The next request takes slot 7, the one the update freed.
  EXPECT_EQ(RgbParticleX[7], 1.0f);
  EXPECT_NEAR(RgbParticleVY[7], -1, 1e-6) << "angle 0 flies straight up";
}

TEST_F(RgbParticlesTest, AParticleBrightensTowardItsCeilingThenFadesOverItsLastFrames) {
  SpawnRgbParticle(400, 300, 0, 1, 1, 100, 2);
  float previous = 0;
  for (int frame = 1; frame <= 30; frame++) {
    UpdateRgbParticles();
    EXPECT_GT(RgbParticleAlpha[0], previous) << frame;
    EXPECT_LE(RgbParticleAlphaTarget[0], 0.7f);
    previous = RgbParticleAlpha[0];
  }
  for (int frame = 31; frame <= 40; frame++) UpdateRgbParticles();
  EXPECT_EQ(RgbParticleAlphaTarget[0], 0.0f);
  EXPECT_LT(RgbParticleAlpha[0], previous);
  for (int frame = 41; frame <= 100; frame++) UpdateRgbParticles();
  EXPECT_EQ(RgbParticleActive[0], 0);
}

}  // namespace
