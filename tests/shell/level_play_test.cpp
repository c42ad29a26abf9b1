#include <ostream>

#include "board/combo_targets.h"
#include "board/level_state.h"
#include "board/path_search.h"
#include "board/ring_meter.h"
#include "game_screen_fixture.h"
#include "player/profiles.h"
#include "shell/level_results.h"
#include "shell/special_bonus.h"
#include "tests/support/scripted_player.h"

namespace {

class LevelPlayTest : public GameScreenTest {};

TEST_F(LevelPlayTest, LevelOnePlayedToAFullMeterThroughTheBonusAndResultsOnToLevelTwo) {
  ResetProfiles();
  ProfileIndex = 0;
  Score = 0;
  DisplayedScore = 0;
  ScriptedPlayer player;
  // Thousands of frames followed by the game's state alone: no pixel is looked at.
  testmode::SetPixelDrawing(false);
  int bonusFrames = 0;
  int resultsFrames = 0;
  int meterFullFrame = 0;
  int levelTwoFrame = 0;
  Play(1, [&](int frame) {
    ASSERT_NE(GameState, 8) << "no more moves in frame " << frame;
    if (frame > 30000) testmode::RequestClose();
    if (GameState == 2 && CurrentLevel == 1) player.Frame();
    if (GameState == 5) {
      if (bonusFrames == 0) meterFullFrame = frame;
      bonusFrames++;
      EXPECT_EQ(MeterTarget, 360);
    }
    if (GameState == 3) {
      resultsFrames++;
      // Away from the buttons, as a player clicks on to go on.
      testmode::MoveMouse(400, 300);
      if (resultsFrames == 50 || LevelClearedTimer > 100) {
        testmode::SetMouseButton(1, true);
        testmode::SetMouseButton(1, false);
      }
    }
    if (GameState == 2 && CurrentLevel == 2 && levelTwoFrame == 0) levelTwoFrame = frame;
    if (levelTwoFrame > 0 && frame == levelTwoFrame + 5) testmode::RequestClose();
  });
  EXPECT_GT(meterFullFrame, 0);
  EXPECT_GT(player.targetStrokes, 0);
  // The bonus lasts at least 261 frames; its last one already ends in the results.
  EXPECT_GE(bonusFrames, 260);
  // The press of results frame 50 was lost; the one of frame 101 went on.
  EXPECT_EQ(resultsFrames, 101);
  ASSERT_GT(levelTwoFrame, 0);
  EXPECT_EQ(CurrentLevel, 2);
  EXPECT_EQ(GameState, 2);
  EXPECT_GT(Score, 0);
  EXPECT_EQ(ProfileLevel[0], 2);
  EXPECT_EQ(ProfileScore[0], static_cast<double>(Score));
  EXPECT_EQ(MeterTarget, 0);
}

}  // namespace
