/*
 * Tests WalkSearch, which works on a PlainBoard grid of colours. FindGroupPath looks for a walk
 * that visits every cell connected to the start in its colour exactly once. It tries up, right,
 * down and left in that order and keeps the first complete walk in the 1-based hint arrays. The
 * object exposes the area size as target, along with found, aborted, the step count and the
 * current length. A budget given to the constructor stops long searches, and the step that goes
 * over the budget may still complete a walk.
 */
#include "board/walk_search.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

// The given cells in colour 1 on a board whose other blocks are all alone.
PlainBoard BoardWith(const Cells& cells) {
  PlainBoard board;
  for (int32_t x = 0; x < BoardColumns; ++x)
    for (int32_t y = 0; y < BoardRows; ++y) board.colour[x][y] = 2 + (x + 2 * y) % 4;
  for (auto [x, y] : cells) board.colour[x][y] = 1;
  return board;
}

Cells HintPath(const WalkSearch& search) {
  Cells path;
  // The walk is read from indices 1 to hint_length, as the search stores it.
  for (int32_t i = 1; i <= search.hint_length; ++i)
    path.push_back({search.hint_x[i], search.hint_y[i]});
  return path;
}

const Cells kSquare = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
const Cells kEll = {{0, 0}, {0, 1}, {1, 1}};
const Cells kTee = {{1, 0}, {0, 1}, {1, 1}, {2, 1}};

struct WalkCase {
  const char* name;
  Cells area;
  std::pair<int32_t, int32_t> start;
  Cells walk;  // empty: no walk from this start
};

void PrintTo(const WalkCase& c, std::ostream* os) {
  *os << c.name;
}

class WalkFromStart : public testing::TestWithParam<WalkCase> {};

TEST_P(WalkFromStart, FindsTheFirstWalkInUpRightDownLeftOrder) {
  const WalkCase& c = GetParam();
  const PlainBoard board = BoardWith(c.area);
  WalkSearch search(board);
  search.FindGroupPath(c.start.first, c.start.second);
  // target is the size of the area the start belongs to, before any walk is tried.
  EXPECT_EQ(search.target, static_cast<int32_t>(c.area.size()));
  EXPECT_EQ(search.found, !c.walk.empty());
  if (c.walk.empty()) {
    EXPECT_EQ(search.length, 1);  // unwound to the start
  } else {
    EXPECT_EQ(HintPath(search), c.walk);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, WalkFromStart,
    testing::Values(
        WalkCase{"SquareFromTopLeft", kSquare, {0, 0}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        WalkCase{"SquareFromBottomRight", kSquare, {1, 1}, {{1, 1}, {1, 0}, {0, 0}, {0, 1}}},
        WalkCase{"EllFromItsEnd", kEll, {0, 0}, {{0, 0}, {0, 1}, {1, 1}}},
        WalkCase{"EllFromItsOtherEnd", kEll, {1, 1}, {{1, 1}, {0, 1}, {0, 0}}},
        WalkCase{"EllFromItsCorner", kEll, {0, 1}, {}},
        WalkCase{"TeeFromItsStem", kTee, {1, 0}, {}},
        WalkCase{"TeeFromItsMiddle", kTee, {1, 1}, {}}, WalkCase{"TeeFromAnArm", kTee, {2, 1}, {}},
        WalkCase{"PairInTheBottomRightCorner", {{7, 9}, {6, 9}}, {7, 9}, {{7, 9}, {6, 9}}}),
    [](const testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

TEST(WalkSearch, ALoneBlockIsNeverWalked) {
  const PlainBoard board = BoardWith({{3, 4}});
  WalkSearch search(board);
  search.FindGroupPath(3, 4);
  // A lone block gets a target of 0, not 1, so it is never searched.
  EXPECT_EQ(search.target, 0);
  EXPECT_FALSE(search.found);
}

TEST(WalkSearch, AFailedSearchLeavesTheLastWalkInTheHintPath) {
  const PlainBoard board = BoardWith(kEll);
  WalkSearch search(board);
  search.FindGroupPath(0, 0);
  // A failed search does not clear the hint arrays, so the walk from the first call is still
  // there.
  search.FindGroupPath(0, 1);
  EXPECT_FALSE(search.found);
  EXPECT_EQ(HintPath(search), (Cells{{0, 0}, {0, 1}, {1, 1}}));
}

TEST(WalkSearch, TheStepPastTheBudgetStillCompletesAWalk) {
  // The square's walk from (0, 0) takes exactly 4 steps.
  const PlainBoard board = BoardWith(kSquare);
  // With a budget of 3, the fourth step goes over the budget yet completes the walk. That step
  // counts as found and sets aborted.
  WalkSearch search(board, 3);
  search.FindGroupPath(0, 0);
  EXPECT_TRUE(search.found);
  EXPECT_TRUE(search.aborted);
  EXPECT_EQ(search.steps, 4);

  // With a budget of 2, the third step is the last, and the search unwinds to its start with no
  // walk.
  WalkSearch short_budget(board, 2);
  short_budget.FindGroupPath(0, 0);
  EXPECT_FALSE(short_budget.found);
  EXPECT_EQ(short_budget.steps, 3);
  EXPECT_EQ(short_budget.length, 1);
}

TEST(WalkSearch, GivesUpAfterTenThousandAndOneSteps) {
  // The whole board in one colour but for two cut-off corners that leave (0, 0) and (7, 9) as
  // dead ends: no walk can start in the middle, and there are far too many to try them all.
  PlainBoard board;
  for (auto& column : board.colour)
    for (int32_t& cell : column) cell = 1;
  board.colour[1][0] = 2;
  board.colour[6][9] = 2;
  // Every cell but the two cut corners joins one area of 78 cells. With the default budget the
  // search stops after 10001 steps, unwound to length 1.
  WalkSearch search(board);
  search.FindGroupPath(3, 4);
  EXPECT_EQ(search.target, 78);
  EXPECT_FALSE(search.found);
  EXPECT_TRUE(search.aborted);
  EXPECT_EQ(search.steps, 10001);
  EXPECT_EQ(search.length, 1);
}

}  // namespace
