/*
 * Tests SplashFade frame by frame. SetUp loads two solid bright pictures into the splash slots and
 * hooks every presented frame to record GetAlpha() and the centre pixel. Each case then checks
 * that 31 frames are presented, that the opacity starts at the case's value and moves a thirtieth
 * per frame, that every image draw is the chosen picture centred at 400,300 with alpha blending,
 * and that the centre shows the picture or stays black.
 */
#include "shell/splash_fade.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "media/media_set.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/test_mode.h"
#include "tests/support/fixture_media.h"
#include "tests/support/test_platform.h"

namespace {

// A width x height RGB picture of one colour, registered under a test name.
std::string SolidPicture(const std::string& name, int width, int height, uint8_t r, uint8_t g,
                         uint8_t b) {
  std::vector<uint8_t> pixels;
  // Each pixel adds three bytes in row order, so an 800 x 600 picture is 1,440,000 bytes, the
  // packed rows EncodeRgb expects.
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b});
  return RegisterFixture(name, EncodeRgb(width, height, pixels));
}

// which 1 and 2 pick the two loaded pictures and anything else none; mode 100 raises the opacity,
// 200 lowers it, and any other mode leaves it at firstOpacity.
struct FadeCase {
  int which;
  int mode;
  float firstOpacity;
  float lastOpacity;
  bool pictureShown;
};

void PrintTo(const FadeCase& c, std::ostream* os) {
  *os << "picture " << c.which << " mode " << c.mode;
}

class SplashFadeTest : public ::testing::TestWithParam<FadeCase> {
 protected:
  void SetUp() override {
    StartTestPlatform();
    // Two bright pictures, so a frame that shows one is plainly not black.
    ImgSplashPortal = LoadImage(SolidPicture("test/portal.png", 800, 600, 200, 40, 40), -1);
    ImgSplashHoppmark = LoadImage(SolidPicture("test/maker.png", 800, 600, 40, 200, 40), -1);
    ASSERT_NE(ImgSplashPortal, nullptr);
    ASSERT_NE(ImgSplashHoppmark, nullptr);
    testmode::SetDrawLog(true);
    // Runs once per presented frame, so both vectors get one entry per frame.
    testmode::SetFrameHook([this](int) {
      opacities_.push_back(GetAlpha());
      centre_pixels_.push_back(testmode::PixelAt(400, 300));
    });
  }

  std::vector<float> opacities_;
  std::vector<uint32_t> centre_pixels_;
};

TEST_P(SplashFadeTest, PresentsThirtyOneFramesWithTheirOpacities) {
  const FadeCase& c = GetParam();
  SplashFade(c.which, c.mode);

  ASSERT_EQ(opacities_.size(), 31u);
  EXPECT_EQ(testmode::PresentedFrames(), 31);
  EXPECT_EQ(opacities_.front(), c.firstOpacity);
  EXPECT_EQ(opacities_.back(), c.lastOpacity);

  // The opacity walks in single-precision steps of a thirtieth, clamped at the end.
  const float step = 1.0f / 30.0f;
  float expected = c.firstOpacity;
  // The last frame is left out because it is clamped: thirty float additions of a thirtieth need
  // not land exactly on 1.0f or 0.0f, so only lastOpacity checks the end.
  for (size_t frame = 0; frame + 1 < opacities_.size(); ++frame) {
    EXPECT_EQ(opacities_[frame], expected) << "frame " << frame;
    if (c.mode == 100) expected += step;
    if (c.mode == 200) expected -= step;
  }

  // Case 3 maps to no picture, so it expects no image draw at all.
  TImage* picture = c.which == 1 ? ImgSplashPortal : c.which == 2 ? ImgSplashHoppmark : nullptr;
  int pictureDraws = 0;
  for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
    if (draw.kind != testmode::DrawKind::kImage) continue;
    EXPECT_EQ(draw.image, picture);
    EXPECT_EQ(draw.x, 400);
    EXPECT_EQ(draw.y, 300);
    EXPECT_EQ(draw.blend, kBlendAlpha);
    ++pictureDraws;
  }
  EXPECT_EQ(pictureDraws, picture ? 31 : 0);

  // A fade that shows its picture reaches it at full opacity; any other fade stays black.
  const uint32_t brightest = c.mode == 100 ? centre_pixels_.back() : centre_pixels_.front();
  if (c.pictureShown) {
    // The picture colours packed as RGB: 200,40,40 is 0xC82828 and 40,200,40 is 0x28C828.
    EXPECT_EQ(brightest, c.which == 1 ? 0xC82828u : 0x28C828u);
  } else {
    for (uint32_t pixel : centre_pixels_) EXPECT_EQ(pixel, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Fades, SplashFadeTest,
                         ::testing::Values(FadeCase{1, 100, 0.0f, 1.0f, true},
                                           FadeCase{2, 200, 1.0f, 0.0f, true},
                                           FadeCase{1, 150, 0.0f, 0.0f, false},
                                           FadeCase{3, 100, 0.0f, 1.0f, false}));

}  // namespace
