#include "assets/levels/level_check.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Colours 2..5 laid so that no two neighbours match: every block is alone.
PlainBoard LoneBlocks() {
  PlainBoard board;
  for (int32_t x = 0; x < BoardColumns; ++x)
    for (int32_t y = 0; y < BoardRows; ++y) board.colour[x][y] = 2 + (x + 2 * y) % 4;
  return board;
}

TEST(LevelCheck, CountsAnAreaAsAMoveWhenAnyOfItsBlocksStartsAWalk) {
  // A square with a tail: no walk starts at (0, 0), the first block tried, but one starts at
  // (1, 0).
  PlainBoard board = LoneBlocks();
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 3}})
    board.colour[x][y] = 1;
  const AreaSurvey survey = SurveyAreas(board);
  EXPECT_EQ(survey.walkable_areas, 1);
  EXPECT_EQ(survey.largest_walkable, 7);
  EXPECT_EQ(survey.dead_areas, 0);
}

TEST(LevelCheck, RejectsABoardWithoutAMoveNamingTheLevel) {
  PlainBoard board = LoneBlocks();
  for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {1, 1}, {2, 1}}) board.colour[x][y] = 1;  // a T
  EXPECT_EQ(SurveyAreas(board).dead_areas, 1);
  try {
    CheckLevel(17, board);
    FAIL() << "a board of lone blocks and a T passed";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "level 17: no area can be painted in one stroke");
  }
  board.colour[5][5] = board.colour[6][5] = 1;  // a pair
  EXPECT_NO_THROW(CheckLevel(17, board));
}

TEST(LevelCheck, RejectsColoursOutsideOneToFive) {
  for (int32_t colour : {0, 6, -1}) {
    PlainBoard board = LoneBlocks();
    board.colour[0][0] = board.colour[0][1] = 1;
    board.colour[3][9] = colour;
    EXPECT_THROW(CheckLevel(9, board), std::runtime_error) << colour;
  }
}

}  // namespace
