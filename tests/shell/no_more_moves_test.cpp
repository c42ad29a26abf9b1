/*
 * Checks the no-more-moves screen: EnterNoMoreMoves switches to GameState 8, and each
 * UpdateNoMoreMoves call runs one frame of it. SetUp starts level 3 at a total of 5000, then
 * raises the total to 17000 as if points were made in the level. The saved total therefore shows
 * which of the two an answer keeps. Which texts are up is read from FontSheet2 glyphs on the lines
 * at y 140, 200 and 400 of the draw log.
 */
#include "shell/no_more_moves.h"

#include <ostream>

#include "board/level_state.h"
#include "level_flow_fixture.h"
#include "player/profiles.h"
#include "shell/game_screen.h"

namespace {

class NoMoreMovesTest : public LevelFlowTest {
 protected:
  // A level 3 begun with a total of 5000, played up to 17000 when the moves run out.
  void SetUp() override {
    LevelFlowTest::SetUp();
    CurrentLevel = 3;
    Score = 5000;
    StartLevel();
    Score = 17000;
    HighScore = 90000;
    LeaveGame = 0;
  }

  static void PressAt(Int x, Int y, bool down) {
    testmode::MoveMouse(x, y);
    testmode::SetMouseButton(1, down);
  }
};

// The line at y 140 is drawn from the first frame, the one at y 200 only from frame 101 on.
TEST_F(NoMoreMovesTest, TryAgainAppearsInThe101stFrame) {
  EnterNoMoreMoves();
  EXPECT_EQ(GameState, 8);
  testmode::SetDrawLog(true);
  for (Int frame = 1; frame <= 101; frame++) {
    testmode::ClearDrawLog();
    UpdateNoMoreMoves();
    EXPECT_GT(GlyphsOnLine(FontSheet2, 140), 0) << "frame " << frame;
    EXPECT_EQ(GlyphsOnLine(FontSheet2, 200) > 0, frame == 101) << "frame " << frame;
  }
}

struct AnswerCase {
  const char* name;
  Int x;
  Int state;
  Int leave;
  double savedTotal;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << c.name;
}

class NoMoreMovesAnswer : public NoMoreMovesTest,
                          public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(NoMoreMovesAnswer, AnswerIsTakenOnlyOnceTheButtonsShow) {
  const AnswerCase& c = GetParam();
  EnterNoMoreMoves();
  // Only the press and release at frames 101 and 102 land, on Yes at x 350 or No at x 450;
  // GameState is still 8 after frame 51.
  for (Int frame = 1; frame <= 102; frame++) {
    // A click in the first 100 frames reaches no button.
    if (frame == 50 || frame == 101) PressAt(c.x, 300, true);
    if (frame == 51 || frame == 102) PressAt(c.x, 300, false);
    UpdateNoMoreMoves();
    if (frame == 51) {
      EXPECT_EQ(GameState, 8);
    }
  }
  EXPECT_EQ(GameState, c.state);
  EXPECT_EQ(LeaveGame, c.leave);
  EXPECT_EQ(CurrentLevel, 3);
  // Either answer clears the total and the shown score, while the level stays 3.
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(DisplayedScore, 0);
  EXPECT_EQ(ProfileLevel[0], 3);
  EXPECT_EQ(ProfileScore[0], c.savedTotal);
}

// Yes restarts the level with a total of 0 and saves that; No keeps the level's start.
INSTANTIATE_TEST_SUITE_P(Buttons, NoMoreMovesAnswer,
                         ::testing::Values(AnswerCase{"Yes", 350, 2, 0, 0.0},
                                           AnswerCase{"No", 450, 8, 1, 5000.0}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) {
                           return info.param.name;
                         });

struct HighCase {
  Long high;
  bool shown;
};

void PrintTo(const HighCase& c, std::ostream* os) {
  *os << "high " << c.high;
}

class NoMoreMovesHigh : public NoMoreMovesTest, public ::testing::WithParamInterface<HighCase> {};

// A total of 17000 that ties or passes the high score becomes the high score and shows the line at
// y 400 in all 150 frames. Against 17001 it does neither.
TEST_P(NoMoreMovesHigh, TotalReachingTheHighScoreShowsItForTheWholeScreen) {
  HighScore = GetParam().high;
  EnterNoMoreMoves();
  testmode::SetDrawLog(true);
  for (Int frame = 1; frame <= 150; frame++) {
    testmode::ClearDrawLog();
    UpdateNoMoreMoves();
    EXPECT_EQ(GlyphsOnLine(FontSheet2, 400) > 0, GetParam().shown) << "frame " << frame;
  }
  EXPECT_EQ(HighScore, GetParam().shown ? 17000 : GetParam().high);
}

INSTANTIATE_TEST_SUITE_P(Totals, NoMoreMovesHigh,
                         ::testing::Values(HighCase{17001, false}, HighCase{17000, true},
                                           HighCase{12000, true}));

}  // namespace
