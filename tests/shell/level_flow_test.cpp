/*
 * Checks the level flow on the fixture's run: starting a level, the high-score check, the
 * cleared-level texts, the results click, the step to the next level and the chapter summary. Each
 * test sets shared globals such as CurrentLevel, Score and the level statistics, then calls the
 * flow functions in the order the game does. It then reads GameState, the level and profile slot
 * 0, which the fixture selects. Frames are stepped by hand: each loop pass calls the per-frame
 * updates once, and Click leaves one press for the next update to see.
 */
#include "shell/level_flow.h"

#include <ostream>

#include "board/combo_targets.h"
#include "board/level_stats.h"
#include "board/move_scan.h"
#include "board/ring_meter.h"
#include "board/text_sprites.h"
#include "level_flow_fixture.h"
#include "player/profiles.h"
#include "shell/level_results.h"

namespace {

// A level handed to StartLevel, the level expected once it is kept within 1..55, the expected hint
// and tutorial flag, and the expected background.
struct StartCase {
  Int level;
  Int played;
  Int hints;
  Int background;
};

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << "level " << c.level;
}

class LevelStart : public LevelFlowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LevelStart, StartsTheLevelWithinRangeAndSavesWhereTheRunStands) {
  const StartCase& c = GetParam();
  // Nonzero run values, so the test sees StartLevel reset the meter target to 0 and the combo to 1
  // while the total of 4200 is kept.
  CurrentLevel = c.level;
  Score = 4200;
  MeterTarget = 200;
  Combo = 4;
  StartLevel();
  EXPECT_EQ(CurrentLevel, c.played);
  EXPECT_EQ(HintsEnabled, c.hints);
  EXPECT_EQ(TutorialActive, c.hints);
  EXPECT_EQ(BackgroundIndex, c.background);
  EXPECT_EQ(MeterTarget, 0);
  EXPECT_EQ(Combo, 1);
  EXPECT_EQ(LevelScore, 0);
  // The clamped level and the unchanged total are what gets saved for the profile.
  EXPECT_EQ(ProfileLevel[0], c.played);
  EXPECT_EQ(ProfileScore[0], 4200.0);
  // The level start stores the high score as well; a total above it becomes it.
  EXPECT_EQ(HighScore, 4200);
  EXPECT_EQ(GameState, 2);
}

// A damaged profile can bring any level: it is kept within 1..55.
INSTANTIATE_TEST_SUITE_P(Levels, LevelStart,
                         ::testing::Values(StartCase{1, 1, 1, 1}, StartCase{2, 2, 0, 2},
                                           StartCase{28, 28, 0, 3}, StartCase{55, 55, 0, 55},
                                           StartCase{0, 1, 1, 1}, StartCase{-7, 1, 1, 1},
                                           StartCase{99, 55, 0, 55}));

// Level 5 allows targets up to 3 and level 6 only up to 2. For 30 clock values, both first targets
// after starting level 6 are 2, so nothing drawn for level 5 carries over.
TEST_F(LevelFlowTest, FirstTargetsComeFromTheLevelsOwnSizeRange) {
  ASSERT_EQ(GetLevelTargetSizeMax(5), 3);
  ASSERT_EQ(GetLevelTargetSizeMax(6), 2);
  for (Int round = 0; round < 30; round++) {
    testmode::SetFixedMilliseconds(100 + round);
    CurrentLevel = 5;
    StartLevel();
    CurrentLevel = 6;
    StartLevel();
    EXPECT_EQ(TargetSize[0], 2) << "round " << round;
    EXPECT_EQ(TargetSize[1], 2) << "round " << round;
  }
}

struct HighScoreCase {
  Long high;
  Long score;
  Int result;
  Long after;
};

void PrintTo(const HighScoreCase& c, std::ostream* os) {
  *os << "high " << c.high << " score " << c.score;
}

class HighScoreCheck : public LevelFlowTest, public ::testing::WithParamInterface<HighScoreCase> {};

// A tie returns 1 but leaves the high score as it was; the last case compares totals beyond 32
// bits.
TEST_P(HighScoreCheck, ATieCountsAsANewHighScore) {
  HighScore = GetParam().high;
  EXPECT_EQ(CheckHighScore(GetParam().score), GetParam().result);
  EXPECT_EQ(HighScore, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Scores, HighScoreCheck,
    ::testing::Values(HighScoreCase{5000, 4999, 0, 5000}, HighScoreCase{5000, 5000, 1, 5000},
                      HighScoreCase{5000, 5001, 1, 5001}, HighScoreCase{0, 0, 1, 0},
                      HighScoreCase{8000000000LL, 7999999999LL, 0, 8000000000LL}));

// The level bonus of these statistics is 20000 + 120000 + 5000 + 15000.
void SetWinningStats() {
  StatLargestScore = 20000;
  StatLargestArea = 6;
  StatBlocksExploded = 50;
  StatLongestCombo = 3;
}

// Level 3 goes on to play (state 2) at level 4; levels 5 and 55 go to state 7 and keep their
// level.
struct ResultsCase {
  Int level;
  Int stateAfter;
  Int levelAfter;
};

void PrintTo(const ResultsCase& c, std::ostream* os) {
  *os << "level " << c.level;
}

class ResultsClick : public LevelFlowTest, public ::testing::WithParamInterface<ResultsCase> {};

TEST_P(ResultsClick, PressesOfTheFirstHundredFramesAreLost) {
  CurrentLevel = GetParam().level;
  StartLevel();
  Score = 1000;
  SetWinningStats();
  // A press made during the bonus phase waits for the results' first frame.
  Click();
  OnLevelCleared();
  EXPECT_EQ(GameState, 3);
  // Both the press queued before OnLevelCleared and the one at frame 60 fall within the first 100
  // frames and are dropped.
  for (Int frame = 1; frame <= 100; frame++) {
    if (frame == 60) Click();
    UpdateResultsFireworks();
    UpdateResultsClick();
  }
  EXPECT_EQ(GameState, 3);
  EXPECT_EQ(CurrentLevel, GetParam().level);
  Click();
  UpdateResultsFireworks();
  UpdateResultsClick();
  EXPECT_EQ(GameState, GetParam().stateAfter);
  EXPECT_EQ(CurrentLevel, GetParam().levelAfter);
}

INSTANTIATE_TEST_SUITE_P(Levels, ResultsClick,
                         ::testing::Values(ResultsCase{3, 2, 4}, ResultsCase{5, 7, 5},
                                           ResultsCase{55, 7, 55}));

TEST_F(LevelFlowTest, ClearedLevelShowsThreeClearedTextsInTurn) {
  for (Int i = 0; i < 30; i++) FloaterActive[i] = 0;
  OnLevelCleared();
  std::vector<Int> delays;
  for (Int i = 0; i < 30; i++) {
    if (FloaterActive[i] == 1 && FloaterKind[i] == 4) delays.push_back(FloaterDelay[i]);
  }
  EXPECT_EQ(delays, (std::vector<Int>{0, 35, 70}));
  EXPECT_EQ(LevelClearedTimer, 0);
}

// With a total of 1000 and the 160000 bonus of SetWinningStats, the next level starts at 161000,
// and that total is saved. GameState 3 is set as if the results were up.
TEST_F(LevelFlowTest, NextLevelStartsWithTheBonusInTheTotalAndSavesIt) {
  CurrentLevel = 3;
  StartLevel();
  Score = 1000;
  SetWinningStats();
  GameState = 3;
  GoToNextLevel();
  EXPECT_EQ(GameState, 2);
  EXPECT_EQ(CurrentLevel, 4);
  EXPECT_EQ(Score, 161000);
  EXPECT_EQ(ProfileLevel[0], 4);
  EXPECT_EQ(ProfileScore[0], 161000.0);
  EXPECT_EQ(MoveScanDone, 0);
}

// At level 55 the summary ends the run in state 9 with 1000 + 160000 = 161000; a high score equal
// to that stays 161000.
TEST_F(LevelFlowTest, SummaryOfTheLastChapterEndsTheRunWithTheLastBonus) {
  CurrentLevel = 55;
  StartLevel();
  Score = 1000;
  HighScore = 161000;
  SetWinningStats();
  GameState = 7;
  Click();
  UpdateChapterSummaryClick();
  EXPECT_EQ(GameState, 9);
  EXPECT_EQ(Score, 161000);
  EXPECT_EQ(HighScore, 161000);
  EXPECT_EQ(ProfileLevel[0], 55);
  EXPECT_EQ(ProfileScore[0], 161000.0);
}

TEST_F(LevelFlowTest, SummaryBeforeTheLastChapterGoesOnToTheNextLevel) {
  CurrentLevel = 10;
  StartLevel();
  GameState = 7;
  // No press yet, so the summary stays in state 7.
  UpdateChapterSummaryClick();
  EXPECT_EQ(GameState, 7);
  Click();
  UpdateChapterSummaryClick();
  EXPECT_EQ(GameState, 2);
  EXPECT_EQ(CurrentLevel, 11);
}

}  // namespace
