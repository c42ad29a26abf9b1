#include <deque>
#include <ostream>
#include <vector>

#include "board/combo_targets.h"
#include "board/level_state.h"
#include "board/path_search.h"
#include "board/ring_meter.h"
#include "game_screen_fixture.h"
#include "player/profiles.h"
#include "shell/level_results.h"
#include "shell/special_bonus.h"

namespace {

// A player that looks for walkable areas with the game's own walk search, prefers one that
// hits the current combo target, and strokes it through the mouse: every action holds for
// three frames, since the stroke reads the cursor cell of the frame before.
class ScriptedPlayer {
 public:
  void Frame() {
    if (wait_ > 0) {
      wait_--;
      return;
    }
    if (actions_.empty()) Plan();
    if (actions_.empty()) return;
    const Action action = actions_.front();
    actions_.pop_front();
    testmode::MoveMouse(BoardX + 46 * action.x + 23, BoardY + 42 * action.y + 21);
    testmode::SetMouseButton(1, action.down);
    wait_ = 2;
  }

  int strokes = 0;
  int targetStrokes = 0;

 private:
  struct Action {
    Int x;
    Int y;
    bool down;
  };

  void Plan() {
    std::vector<std::pair<Int, Int>> best;
    bool bestHits = false;
    for (Int y = 0; y < BoardRows; y++) {
      for (Int x = 0; x < BoardColumns; x++) {
        FindGroupPath(x, y);
        if (SearchFound != 1) continue;
        const bool hits = SearchColour == TargetColour[0] && HintPathLength >= TargetSize[0];
        if (bestHits && !hits) continue;
        if (!best.empty() && hits == bestHits && HintPathLength <= static_cast<Int>(best.size())) {
          continue;
        }
        best.clear();
        for (Int i = 1; i <= HintPathLength; i++) best.push_back({HintPathX[i], HintPathY[i]});
        bestHits = hits;
      }
    }
    if (best.empty()) return;
    actions_.push_back({best.front().first, best.front().second, false});
    for (const auto& [x, y] : best) actions_.push_back({x, y, true});
    actions_.push_back({best.back().first, best.back().second, false});
    // Let the cleared blocks fall in before the next look at the board.
    actions_.push_back({best.back().first, best.back().second, false});
    strokes++;
    if (bestHits) targetStrokes++;
  }

  std::deque<Action> actions_;
  int wait_ = 0;
};

class LevelPlayTest : public GameScreenTest {};

TEST_F(LevelPlayTest, LevelOnePlayedToAFullMeterThroughTheBonusAndResultsOnToLevelTwo) {
  ResetProfiles();
  ProfileIndex = 0;
  Score = 0;
  DisplayedScore = 0;
  ScriptedPlayer player;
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
