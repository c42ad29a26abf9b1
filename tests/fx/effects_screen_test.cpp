// The effects as the game screen shows them: the clouds and motes behind the board, the
// trail over it while a stroke is painted, and the sparks and sprites that a clear fires.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "board/paint_stroke.h"
#include "fx/overlay_sprites.h"
#include "fx/sparks.h"
#include "tests/shell/game_screen_fixture.h"

namespace {

// Draws of the frame just presented; the log is cleared after every frame.
int Draws(std::initializer_list<const TImage*> images) {
  const std::vector<testmode::DrawRecord>& log = testmode::DrawLog();
  return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& draw) {
    return draw.kind == testmode::DrawKind::kImage &&
           std::find(images.begin(), images.end(), draw.image) != images.end();
  }));
}

TEST_F(GameScreenTest, CloudsMotesTrailSparksAndSpritesShowDuringPlay) {
  testmode::SetDrawLog(true);
  int trailFrame = 0;
  int burstFrame = 0;
  Play(1, [&](int frame) {
    if (frame == 2) {
      EXPECT_GE(Draws({CloudLayerImage1, CloudLayerImage2, CloudLayerImage3}), 5);
      EXPECT_EQ(Draws({ImgBgParticle01}), 81);
      // A stroke starts on the square of level 1 and rests on its second cell.
      PointAtCell(6, 2);
    }
    if (frame == 6) testmode::SetMouseButton(1, true);
    if (frame == 11) PointAtCell(7, 2);
    if (frame == 16) {
      trailFrame = frame;
      EXPECT_EQ(PaintActive, 1);
      EXPECT_EQ(Draws({ImgTrailParticle}), 16);
      SpawnSparkBurst(400, 300, 2);
      SpawnRainbowEffect(10, 400, 300);
      burstFrame = frame;
    }
    if (frame == burstFrame + 20 && burstFrame > 0) {
      EXPECT_EQ(Draws({ImgParticleStar2}), 18);
      EXPECT_EQ(Draws({ImgRainbow128Shockwave}), 1);
      testmode::RequestClose();
    }
    testmode::ClearDrawLog();
  });
  EXPECT_GT(trailFrame, 0);
}

}  // namespace
