/*
 * Checks one frame of the background motes. A few motes and the shared phase are set by hand, one
 * frame is drawn into the log, and then the draws and moved positions are compared.
 */
#include "fx/background_particles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "media/media_set.h"
#include "platform/system.h"
#include "tests/board/picture_fixture.h"

namespace {

TEST(BackgroundParticlesTest, MotesPulseSwayAndReturnBelowTheScreenAfterRisingOut) {
  testmode::Enable();
  InitPlatformModules();
  ImgBgParticle01 = TestPicture("mote");
  InitBackgroundParticles();
  BgParticleX[0] = 100;
  // Rising 0.2 from -649.9 makes this mote wrap, so afterwards it is expected at 20.
  BgParticleY[0] = -649.9f;
  BgParticleSpeed[0] = 0.2f;
  BgParticleY[1] = -10;
  BgParticleSpeed[1] = 0.3f;
  BgParticleY[81] = -5;
  BgParticlePhase = 30;
  StartDrawLog();
  DrawBackgroundParticles();

  const std::vector<testmode::DrawRecord> draws = DrawsOf(ImgBgParticle01);
  // Only motes 0 to 80 are drawn.
  ASSERT_EQ(draws.size(), 81u);
  // Sway, pulse, scale and rotation all follow the 30-degree phase, converted here to radians.
  const double a = 30 * M_PI / 180;
  EXPECT_NEAR(draws[0].x, 50 + 100 + 24 * std::sin(a), 1e-3);
  EXPECT_NEAR(draws[0].y, 600 - 649.9, 1e-3) << "drawn where it was before it wrapped";
  EXPECT_NEAR(draws[0].alpha, 0.3 + 0.2 * std::sin(a), 1e-5);
  EXPECT_NEAR(draws[0].scaleX, 0.6 + 0.3 * std::sin(a), 1e-5);
  EXPECT_NEAR(draws[0].rotation, 50 * std::cos(a), 1e-4);
  EXPECT_NEAR(draws[1].alpha, 0.3 + 0.2 * std::sin(40 * M_PI / 180), 1e-5) << "10 degrees behind";
  EXPECT_EQ(BgParticleY[0], 20.0f);
  EXPECT_FLOAT_EQ(BgParticleY[1], -10.3f);
  EXPECT_EQ(BgParticleY[81], -5.0f) << "the motes past 80 stay where they are";
  EXPECT_FLOAT_EQ(BgParticlePhase, 30.6f);
}

}  // namespace
