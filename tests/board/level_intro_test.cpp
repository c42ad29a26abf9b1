/*
 * Checks the level intro timer: after StartLevelIntro(n), the 140th UpdateLevelIntro call spawns
 * one floater and one popup showing n, and later calls add nothing until the next start re-arms
 * it.
 */
#include "board/level_intro.h"

#include "board/popups.h"
#include "board/text_sprites.h"
#include "board_fixture.h"

namespace {

class LevelIntroTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // All floater slots are freed, so the intro's floater must land in slot 0.
    for (Int i = 0; i < FloaterCount; i++) FloaterActive[i] = 0;
  }
};

TEST_F(LevelIntroTest, ShowsTheLevelWordAndNumberOnThe140thUpdate) {
  StartLevelIntro(7);
  // 139 updates pass with nothing spawned.
  for (Int i = 0; i < 139; i++) UpdateLevelIntro();
  EXPECT_EQ(FloaterActive[0], 0);
  EXPECT_EQ(PopupActive[0], 0);
  UpdateLevelIntro();
  EXPECT_EQ(FloaterActive[0], 1);
  EXPECT_EQ(FloaterKind[0], 8);
  EXPECT_EQ(FloaterX[0], 400);
  EXPECT_EQ(FloaterY[0], 260);
  EXPECT_EQ(FloaterLife[0], 130);
  // Floater kind 8 at (400, 260) lasts 130 updates and grows by 0.004 per update; the number popup
  // sits 35 pixels lower.
  EXPECT_EQ(FloaterGrow[0], 0.004f);
  EXPECT_EQ(PopupActive[0], 1);
  EXPECT_EQ(PopupValue[0], 7);
  EXPECT_EQ(PopupX[0], 400);
  EXPECT_EQ(PopupY[0], 295);
  EXPECT_EQ(PopupKind[0], 3);

  // It fires once; a new level start re-arms it.
  for (Int i = 0; i < 200; i++) UpdateLevelIntro();
  EXPECT_EQ(FloaterActive[1], 0);
  StartLevelIntro(8);
  for (Int i = 0; i < 140; i++) UpdateLevelIntro();
  // Slot 0 still holds the first popup, so level 8 appears in slot 1.
  EXPECT_EQ(PopupValue[1], 8);
}

}  // namespace
