/*
 * Checks the move scan, which tests one start cell per UpdateMoveScan call and keeps the best move
 * in BestMoveX, BestMoveY and BestMoveLength. When a full pass finds no move, it ends the level
 * with GameState 8; on hint levels it later sends the hint hand along the best path. Boards are
 * built with DrawShape on the BoardTest board: a plain pair gives a move of length 2, while the T
 * shapes give none. SetUp puts the game in play state 2 with hints off, no shake and a reset scan.
 */
#include "board/move_scan.h"

#include <ostream>

#include "board/combo_targets.h"
#include "board/hint_hand.h"
#include "board/path_search.h"
#include "board/screen_fx.h"
#include "board_fixture.h"
#include "shell/level_flow.h"

namespace {

class MoveScanTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    GameState = 2;
    HintsEnabled = 0;
    ShakeX = 0;
    ShakeY = 0;
    ResetMoveScan();
  }

  // Frames of play until the scan has tested every start cell once.
  void RunScan() {
    // One call per cell: 8 × 10 = 80 calls cover the board.
    for (Int frame = 0; frame < BoardColumns * BoardRows; frame++) UpdateMoveScan();
  }
};

TEST_F(MoveScanTest, BoardOfTShapesHasNoMoreMovesInTheEightiethFrame) {
  DrawShape(0, 0, {".#.", "###"}, 4);
  DrawShape(4, 3, {"###", ".#."}, 5);
  DrawShape(1, 6, {"#..", "##.", "#.."}, 4);
  // 79 calls test all but the last start cell.
  for (Int frame = 1; frame < 80; frame++) UpdateMoveScan();
  EXPECT_EQ(GameState, 2);
  UpdateMoveScan();
  // The 80th call finds no move anywhere and sets state 8.
  EXPECT_EQ(GameState, 8);
  // The scan starts over for the next time the level is played.
  EXPECT_EQ(MoveScanDone, 0);
  EXPECT_EQ(MoveScanX, 0);
  EXPECT_EQ(MoveScanY, 0);
}

TEST_F(MoveScanTest, OnePairKeepsTheGameGoing) {
  DrawShape(0, 0, {".#.", "###"}, 4);
  DrawShape(6, 9, {"##"}, 5);
  RunScan();
  // Once a move is found, the scan stays done and never ends the level.
  for (Int frame = 0; frame < 200; frame++) UpdateMoveScan();
  EXPECT_EQ(GameState, 2);
  EXPECT_EQ(MoveScanDone, 1);
  EXPECT_EQ(BestMoveLength, 2);
}

struct ChoiceCase {
  const char* name;
  Int targetColour;
  std::vector<std::string> shapeA;
  Cell atA;
  Int colourA;
  std::vector<std::string> shapeB;
  Cell atB;
  Int colourB;
  Cell best;
  Int bestLength;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.name;
}

class MoveScanChoice : public MoveScanTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MoveScanChoice, ChoosesTheMoveToShow) {
  const ChoiceCase& c = GetParam();
  TargetColour[0] = c.targetColour;
  DrawShape(c.atA.x, c.atA.y, c.shapeA, c.colourA);
  DrawShape(c.atB.x, c.atB.y, c.shapeB, c.colourB);
  RunScan();
  // A start in the target colour beats a larger area without it, and among target starts the
  // later-tested one wins even when smaller. Without a target, the largest area wins and equal
  // sizes go to the later start. In the 2 × 3 block at (0, 0) that start is (1, 2), its last cell.
  EXPECT_EQ(BestMoveX, c.best.x);
  EXPECT_EQ(BestMoveY, c.best.y);
  EXPECT_EQ(BestMoveLength, c.bestLength);
}

// Colour 1 of the quiet board never forms an area, so target colour 1 means no target move.
INSTANTIATE_TEST_SUITE_P(
    Boards, MoveScanChoice,
    ::testing::Values(
        ChoiceCase{"TargetColourBeatsALargerArea",
                   5,
                   {"##", "##", "##"},
                   {4, 5},
                   4,
                   {"##"},
                   {0, 1},
                   5,
                   {1, 1},
                   2},
        ChoiceCase{"LaterTargetStartBeatsALargerEarlierOne",
                   5,
                   {"##", "##", "##"},
                   {0, 0},
                   5,
                   {"##"},
                   {4, 8},
                   5,
                   {5, 8},
                   2},
        ChoiceCase{"LargestWithoutTheTargetColour",
                   1,
                   {"##", "##", "##"},
                   {0, 0},
                   4,
                   {"##"},
                   {5, 8},
                   5,
                   {1, 2},
                   6},
        ChoiceCase{
            "EqualSizesTakeTheLaterStart", 1, {"##"}, {0, 2}, 4, {"#", "#"}, {6, 4}, 5, {6, 5}, 2}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(MoveScanTest, HintHandWalksTheBestPathOnHintLevels) {
  HintsEnabled = 1;
  TargetColour[0] = 1;
  DrawShape(2, 3, {"##"}, 4);
  RunScan();
  // 98 more calls after the full scan pass without a hand; the 99th shows it.
  for (Int frame = 1; frame < 99; frame++) UpdateMoveScan();
  EXPECT_EQ(HintActive, 0);
  UpdateMoveScan();
  ASSERT_EQ(HintActive, 1);
  // The later-tested cell (3, 3) starts the walk back to (2, 3).
  const Int left = BoardX + 25;
  const Int top = BoardY + 26;
  // left and top are the board origin plus 25 and 26, the values later passed to UpdateHintHand.
  // The hand starts 46 × 3 + 22 pixels across, at column 3.
  EXPECT_EQ(HintX, left + 46 * 3 + 22);
  EXPECT_EQ(HintY, top + 42 * 3 + 22);
  EXPECT_EQ(HintAlpha, 0.0f);
  // After 60 hand updates, it has reached node 2 of the path, heads for column 2, and has begun to
  // fade in from 0.
  for (Int frame = 0; frame < 60; frame++) UpdateHintHand(left, top);
  EXPECT_EQ(HintNode, 2);
  EXPECT_EQ(HintTargetX, left + 46 * 2 + 22);
  EXPECT_GT(HintAlpha, 0.0f);
}

TEST_F(MoveScanTest, NoHintHandWithoutHints) {
  DrawShape(2, 3, {"##"}, 4);
  RunScan();
  for (Int frame = 0; frame < 300; frame++) UpdateMoveScan();
  // With HintsEnabled 0, no hand appears even 300 calls after the scan.
  EXPECT_EQ(HintActive, 0);
}

}  // namespace
