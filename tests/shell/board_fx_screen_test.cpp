#include <cstdlib>
#include <string>

#include "board/explosions.h"
#include "board/outline_glow.h"
#include "board/paint_stroke.h"
#include "game_screen_fixture.h"

namespace {

// Saves the frame when VIREL_FRAME_DIR names a folder, for looking at the effects.
void MaybeSaveFrame(const std::string& name) {
  const char* dir = std::getenv("VIREL_FRAME_DIR");
  if (dir != nullptr) testmode::SaveFramePng(std::string(dir) + "/" + name + ".png");
}

Int DrawsOfPicture(const TImage* image) {
  Int count = 0;
  for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
    count += draw.kind == testmode::DrawKind::kImage && draw.image == image;
  }
  return count;
}

// Level 1's 2 x 2 area of colour 2 at columns 6..7, rows 2..3, painted round and released.
TEST_F(GameScreenTest, ClearShowsTheGlowThenExplodesAlongTheStroke) {
  struct Step {
    int frame;
    Int x;
    Int y;
    bool down;
  };
  const Step steps[] = {{1, 6, 2, false}, {6, 6, 2, true},  {11, 7, 2, true},
                        {16, 7, 3, true}, {21, 6, 3, true}, {60, 6, 3, false}};
  Int glowPieces = 0;
  Int introWords = 0;
  int clearFrame = 0;
  testmode::SetDrawLog(true);
  Play(1, [&](int frame) {
    for (const Step& step : steps) {
      if (frame == step.frame) {
        PointAtCell(step.x, step.y);
        testmode::SetMouseButton(1, step.down);
      }
    }
    if (frame == 58) {
      glowPieces = DrawsOfPicture(ImgGlow1) + DrawsOfPicture(ImgGlow5);
      MaybeSaveFrame("glow");
    }
    if (clearFrame == 0 && LastAreaSize == 4) clearFrame = frame;
    if (clearFrame > 0 && frame == clearFrame + 20) {
      // The last cell of the stroke went first; the first one waits 24 frames.
      EXPECT_GT(ExplosionAge[6][3], 0);
      EXPECT_EQ(ExplosionAge[6][2], 0);
      EXPECT_GT(DrawsOfPicture(ImgBlockExplosion), 0);
      MaybeSaveFrame("explosions");
    }
    if (frame == 150) {
      introWords = DrawsOfPicture(ImgTextLevel) + DrawsOfPicture(ImgTextLevelBlur);
      MaybeSaveFrame("intro");
    }
    testmode::ClearDrawLog();
    if (frame == 160) testmode::RequestClose();
  });
  EXPECT_GT(clearFrame, 0);
  EXPECT_EQ(glowPieces, 3);  // the square's two top edges and its top-right corner
  EXPECT_GT(introWords, 0);
}

}  // namespace
