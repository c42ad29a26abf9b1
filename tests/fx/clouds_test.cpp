/*
 * Checks the layered cloud effect. A fixed random seed makes the starting layers repeat from run
 * to run. The layers are then checked by the draws of one frame, by how the deepest layer wraps
 * over many frames, by the alpha and scale of a single layer at several depths, and by which cloud
 * sets change the layer pictures.
 */
#include "fx/clouds.h"

#include <gtest/gtest.h>

#include <vector>

#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/system.h"
#include "tests/board/picture_fixture.h"

namespace {

// Each test starts in test mode with random seed 3, so the layers' random starting values repeat
// between runs.
class CloudsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testmode::Enable();
    InitPlatformModules();
    SeedRandom(3);
  }
};

TEST_F(CloudsTest, TheFirstFrameDrawsFiveLayersAndMovesTheNearestToTheHorizon) {
  CloudLayerImage1 = CloudLayerImage2 = CloudLayerImage3 = TestPicture("cloud");
  InitCloudLayers();
  // Layer 5 starts at depth 1. After the frame it wraps into slot 0, which keeps this spin plus
  // one.
  const float spin5 = CloudSpin[5];
  StartDrawLog();
  DrawCloudLayers(430);

  const std::vector<testmode::DrawRecord> draws = testmode::DrawLog();
  ASSERT_EQ(draws.size(), 5u);
  // With horizon 430, a layer at depth d sits at 430 + 10d + 248d². For example, depth 0.4 gives
  // 430 + 4 + 39.68 = 473.68.
  const float depths[] = {0, 0.2f, 0.4f, 0.6f, 0.8f};
  for (int i = 0; i < 5; i++) {
    const float d = depths[i];
    EXPECT_NEAR(draws[i].y, 430 + 10 * d + 248 * d * d, 1e-3) << i;
    EXPECT_EQ(draws[i].blend, kBlendAlpha);
  }
  EXPECT_EQ(draws[0].alpha, 0.0f);

  EXPECT_EQ(CloudDepth[0], 0.0f) << "the layer that started at depth 1 restarts in front";
  EXPECT_EQ(CloudSpin[0], spin5 + 1) << "its phase moved on though it was not drawn";
  // Every other layer moved up one slot and went 0.00035 deeper, so 0 becomes 0.00035 and 0.8
  // becomes 0.80035.
  EXPECT_EQ(CloudDepth[1], 0.00035f);
  EXPECT_FLOAT_EQ(CloudDepth[5], 0.80035f);
}

TEST_F(CloudsTest, TheDeepestLayerWrapsInARepeatingCycleOfFrames) {
  InitCloudLayers();
  std::vector<int> gaps;
  int last = 1;
  // Two full wrap cycles after the first frame.
  for (int frame = 1; frame <= 1 + 2 * 2858; frame++) {
    DrawCloudLayers(430);
    // A layer sits at depth 0 in front only on the frame it wrapped.
    if (CloudDepth[0] == 0 && frame > 1) {
      gaps.push_back(frame - last);
      last = frame;
    }
    for (int i = 0; i < 5; i++) ASSERT_LE(CloudDepth[i], CloudDepth[i + 1]) << "frame " << frame;
  }
  // Each cycle adds up to 2858 frames: five wraps 571 or 572 frames apart, then a gap of 1 where
  // wraps fall on consecutive frames.
  EXPECT_EQ(gaps, (std::vector<int>{571, 571, 572, 571, 572, 1, 571, 571, 572, 571, 572, 1}));
}

TEST_F(CloudsTest, ALayerFadesInAndOutAtItsEndsAndIsNotDrawnAtTheViewer) {
  TImage* cloud = TestPicture("cloud");
  CloudLayerImage2 = cloud;
  CloudImageIndex[0] = 2;
  CloudSpin[0] = 0;
  struct Case {
    float depth;
    float alpha;
    float scale;
  };
  // Depths 0.15 and 0.85 are drawn at half alpha, while 0.5 and 0.7 are fully opaque. Scale grows
  // by 2 per unit of depth above 1.008, so 0.5 gives 2.008.
  for (Case c : {Case{0.15f, 0.5f, 1.308f}, Case{0.5f, 1, 2.008f}, Case{0.7f, 1, 2.408f},
                 Case{0.85f, 0.5f, 2.708f}}) {
    StartDrawLog();
    DrawCloudLayer(430, c.depth, 0, 0.3f, 0.3f, 1, 248, 0.1f);
    ASSERT_EQ(DrawsOf(cloud).size(), 1u);
    const testmode::DrawRecord draw = DrawsOf(cloud)[0];
    EXPECT_NEAR(draw.alpha, c.alpha, 1e-5) << c.depth;
    EXPECT_NEAR(draw.scaleX, c.scale, 0.0081) << c.depth;
    if (c.depth == 0.5f) {
      EXPECT_NEAR(draw.y, 497, 1e-3);
    }
  }
  const float spin = CloudSpin[0];
  StartDrawLog();
  DrawCloudLayer(430, 1, 0, 0.3f, 0.3f, 1, 248, 0.1f);
  EXPECT_TRUE(testmode::DrawLog().empty());
  EXPECT_EQ(CloudSpin[0], spin + 1);
}

TEST_F(CloudsTest, OnlySetsOneToFourChangeThePictures) {
  SelectCloudSet(4);
  EXPECT_EQ(CloudLayerImage1, ImgClouds03Layer01);
  ImgClouds04Layer02 = TestPicture("set3");
  SelectCloudSet(3);
  EXPECT_EQ(CloudLayerImage2, ImgClouds04Layer02);
  // Sets outside 1 to 4 leave the pictures of the last accepted set in place.
  for (int set : {0, 5, 55}) {
    SelectCloudSet(set);
    EXPECT_EQ(CloudLayerImage2, ImgClouds04Layer02) << set;
  }
}

}  // namespace
