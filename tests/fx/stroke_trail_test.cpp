/*
 * Checks the stroke trail builder by writing a cell path into the global stroke path arrays,
 * calling BuildStrokeTrail on StrokeTrailPath(), then reading the smoothed points back from the
 * trail arrays and the dots from the draw log. Each cell yields eight trail points, and each build
 * both draws the wobbling dots and advances TrailPhase.
 */
#include "fx/stroke_trail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "board/board_grids.h"
#include "board/paint_stroke.h"
#include "media/media_set.h"
#include "platform/system.h"
#include "tests/board/picture_fixture.h"

namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;

// Only the first cells.size() entries are written, and StrokePathLength tells the builder how many
// to use.
void SetPath(const Points& cells) {
  StrokePathLength = static_cast<Int>(cells.size());
  for (size_t c = 0; c < cells.size(); c++) {
    StrokePathX[c] = cells[c].first;
    StrokePathY[c] = cells[c].second;
  }
}

Points TrailPoints() {
  Points points;
  for (int32_t k = 0; k < TrailPointCount; k++) points.emplace_back(TrailPointX[k], TrailPointY[k]);
  return points;
}

class StrokeTrailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testmode::Enable();
    InitPlatformModules();
    ImgTrailParticle = TestPicture("trail");
    StartDrawLog();
  }
};

TEST_F(StrokeTrailTest, TheCurveRunsThroughTheCellCentresAndEndsOnTheLast) {
  struct Case {
    Points path;
    Points curve;
  };
  // Cell (c, r) is centred at (308 + 46c, 126 + 42r), so (2, 3) gives (400, 252), and a single
  // cell yields eight copies of its centre.
  const Case cases[] = {
      {{{2, 3}}, Points(8, {400, 252})},
      {{{0, 0}, {1, 0}, {1, 1}},
       {{308, 126}, {308, 126}, {308, 126}, {310, 126}, {312, 126}, {316, 126},
        {320, 126}, {325, 126}, {331, 126}, {336, 126}, {341, 126}, {345, 128},
        {349, 130}, {351, 133}, {353, 137}, {354, 141}, {354, 147}, {354, 152},
        {354, 156}, {354, 160}, {354, 163}, {354, 165}, {354, 167}, {354, 168}}},
      // Leftward, the truncation toward zero makes it no mirror image of the rightward case.
      {{{1, 0}, {0, 0}},
       {{354, 126},
        {354, 126},
        {353, 126},
        {351, 126},
        {349, 126},
        {345, 126},
        {341, 126},
        {336, 126},
        {331, 126},
        {325, 126},
        {320, 126},
        {316, 126},
        {312, 126},
        {310, 126},
        {308, 126},
        {308, 126}}},
  };
  for (const Case& c : cases) {
    SetPath(c.path);
    BuildStrokeTrail(StrokeTrailPath());
    EXPECT_EQ(TrailPoints(), c.curve);
  }
}

TEST_F(StrokeTrailTest, TakingBackACellShortensTheTrailByOneSegment) {
  Points path;
  // An 8-wide zigzag of 80 cells gives 80 * 8 = 640 points, and dropping one cell removes eight.
  for (int32_t c = 0; c < 80; c++) path.emplace_back(c % 8, c / 8);
  SetPath(path);
  BuildStrokeTrail(StrokeTrailPath());
  EXPECT_EQ(TrailPointCount, 640);
  StrokePathLength--;
  BuildStrokeTrail(StrokeTrailPath());
  EXPECT_EQ(TrailPointCount, 632);
}

TEST_F(StrokeTrailTest, DotsWobbleAlongTheChainAndThePhaseMovesOnEvenWithoutAPath) {
  TrailPhase = 30;
  SetPath({{2, 3}});
  BuildStrokeTrail(StrokeTrailPath());
  const std::vector<testmode::DrawRecord> draws = DrawsOf(ImgTrailParticle);
  ASSERT_EQ(draws.size(), 8u);
  for (int k = 0; k < 8; k++) {
    // Dot k sits at the curve point plus 8 sin and 9 cos of the phase 30 + 5k degrees.
    const double phase = (30 + 5 * k) * M_PI / 180;
    EXPECT_NEAR(draws[k].x, 400 + 8 * std::sin(phase), 1e-3) << k;
    EXPECT_NEAR(draws[k].y, 252 + 9 * std::cos(phase), 1e-3) << k;
    EXPECT_EQ(draws[k].blend, kBlendLight);
    EXPECT_FLOAT_EQ(draws[k].alpha, 0.8f);
  }
  // One build advanced the phase by 1.5 degrees.
  EXPECT_EQ(TrailPhase, 31.5f);

  testmode::ClearDrawLog();
  SetPath({});
  BuildStrokeTrail(StrokeTrailPath());
  EXPECT_TRUE(testmode::DrawLog().empty());
  // An empty path draws nothing but still moves the phase on, from 31.5 to 33.
  EXPECT_EQ(TrailPhase, 33.0f);
}

}  // namespace
