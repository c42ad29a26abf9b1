/*
 * Checks the group walk search on small drawn shapes: from a start cell it must find a walk that
 * visits every cell of the same colour exactly once. The search tries the neighbours up, right,
 * down and left in that order and keeps the first complete walk. On success it copies that walk
 * into the hint arrays. A second suite drives a single search step by hand, with the step counter
 * already at its budget, to pin down what that last step still does.
 */
#include "board/path_search.h"

#include <ostream>

#include "board_fixture.h"

namespace {

class PathSearchTest : public BoardTest {};

using Walk = std::vector<std::pair<Int, Int>>;

// The hint arrays are read from index 1 up to HintPathLength inclusive, so index 0 is never part
// of the walk.
Walk HintPath() {
  Walk path;
  for (Int i = 1; i <= HintPathLength; i++) path.push_back({HintPathX[i], HintPathY[i]});
  return path;
}

struct HintWalkCase {
  const char* name;
  std::vector<std::string> shape;
  Cell start;
  // Empty: no walk through the whole area from this start.
  Walk walk;
};

void PrintTo(const HintWalkCase& c, std::ostream* os) {
  *os << c.name;
}

class PathSearchWalks : public PathSearchTest,
                        public ::testing::WithParamInterface<HintWalkCase> {};

// In the square from (0, 0), up is off the board and right gives (1, 0). From there, up and right
// fail and down gives (1, 1), then left gives (0, 1), which matches the first case.
TEST_P(PathSearchWalks, FindsTheFirstWalkInUpRightDownLeftOrder) {
  const HintWalkCase& c = GetParam();
  DrawShape(0, 0, c.shape, 4);
  // Reset so that a failed search cannot pass by reading a hint path left over from an earlier
  // test.
  HintPathLength = 0;
  FindGroupPath(c.start.x, c.start.y);
  // A walk of one cell never counts as found, so the lone block fails even though it is its whole
  // area.
  EXPECT_EQ(SearchFound, c.walk.empty() ? 0 : 1);
  if (!c.walk.empty()) {
    EXPECT_EQ(HintPath(), c.walk);
    EXPECT_EQ(SearchLength, static_cast<Int>(c.walk.size()));
  } else {
    // A failed search unwinds back to its start cell.
    EXPECT_EQ(SearchLength, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PathSearchWalks,
    ::testing::Values(
        HintWalkCase{"SquareFromTopLeft", {"##", "##"}, {0, 0}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        HintWalkCase{
            "SquareFromBottomRight", {"##", "##"}, {1, 1}, {{1, 1}, {1, 0}, {0, 0}, {0, 1}}},
        HintWalkCase{"LFromItsTop", {"#.", "##"}, {0, 0}, {{0, 0}, {0, 1}, {1, 1}}},
        HintWalkCase{"LFromItsFoot", {"#.", "##"}, {1, 1}, {{1, 1}, {0, 1}, {0, 0}}},
        HintWalkCase{"LFromItsCorner", {"#.", "##"}, {0, 1}, {}},
        HintWalkCase{"TFromItsTop", {".#.", "###"}, {1, 0}, {}},
        HintWalkCase{"TFromItsLeft", {".#.", "###"}, {0, 1}, {}},
        HintWalkCase{"TFromItsMiddle", {".#.", "###"}, {1, 1}, {}},
        HintWalkCase{"TFromItsRight", {".#.", "###"}, {2, 1}, {}},
        HintWalkCase{"LoneBlock", {"#"}, {0, 0}, {}}),
    [](const ::testing::TestParamInfo<HintWalkCase>& info) { return info.param.name; });

TEST_F(PathSearchTest, SquareWalkTakesFourSteps) {
  DrawShape(0, 0, {"##", "##"}, 4);
  FindGroupPath(0, 0);
  EXPECT_EQ(SearchSteps, 4);
  EXPECT_EQ(SearchAborted, 0);
}

// The step that goes over the budget still counts a walk it completes itself, but tries no
// neighbour after it.
struct BudgetCase {
  const char* name;
  Int target;
  Int found;
};

void PrintTo(const BudgetCase& c, std::ostream* os) {
  *os << c.name;
}

class PathSearchBudget : public PathSearchTest, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(PathSearchBudget, LastStepOfTheBudget) {
  DrawShape(0, 0, {"###"}, 4);
  SearchTarget = GetParam().target;
  SearchColour = 4;
  ClearSearchVisited();
  SearchFound = 0;
  SearchAborted = 0;
  SearchLength = 0;
  PushSearchCell(0, 0);
  SearchVisited[0][0] = 1;
  // Starting the counter at the budget makes the next step the one that goes over it.
  SearchSteps = SearchStepBudget;
  // The start cell is pushed and marked by hand, so this one step enters (1, 0) with a length of
  // 2. A target of 2 completes there, while a target of 3 would need (2, 0), which is never tried.
  PathSearchStep(1, 0);
  EXPECT_EQ(SearchSteps, SearchStepBudget + 1);
  EXPECT_EQ(SearchAborted, 1);
  EXPECT_EQ(SearchFound, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Steps, PathSearchBudget,
                         ::testing::Values(BudgetCase{"WalkCompletedByThatStep", 2, 1},
                                           BudgetCase{"NoFurtherNeighbourTried", 3, 0}),
                         [](const ::testing::TestParamInfo<BudgetCase>& info) {
                           return info.param.name;
                         });

}  // namespace
