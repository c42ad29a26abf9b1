/*
 * Checks how cleared cells are closed and refilled: ApplyGravity shifts the blocks above each gap
 * down and gives them a start offset, RefillBoard fills empty top cells with new blocks, one of
 * them special when PendingSpecial is set, and UpdateFalling brings each offset back to 0 with
 * growing speed once FallDelay has run out. The landing tests time that motion frame by frame from
 * a chosen offset. The fly-off test follows StartFlyOff and UpdateFlyOff to the end of the rise.
 */
#include "board/gravity.h"

#include "board/cell_anim.h"
#include "board/fly_off.h"
#include "board_fixture.h"

namespace {

class GravityTest : public BoardTest {};

TEST_F(GravityTest, TwoGapsInOneColumnStartEachBlockOnlyOneGapAbove) {
  // Column 3 holds 10..19 from the top; rows 4 and 7 are cleared.
  for (Int y = 0; y < BoardRows; y++) CellColour[3][y] = 10 + y;
  CellColour[3][4] = 0;
  CellColour[3][7] = 0;
  // The argument becomes FallDelay.
  ApplyGravity(60);
  EXPECT_EQ(FallDelay, 60);
  // Blocks above row 4 moved two rows, those between the gaps one, leaving two empty cells at the
  // top.
  const Int expected[BoardRows] = {0, 0, 10, 11, 12, 13, 15, 16, 18, 19};
  for (Int y = 0; y < BoardRows; y++) EXPECT_EQ(CellColour[3][y], expected[y]) << "row " << y;
  // Each moved block starts one row (42) above its new cell, even those that moved two rows.
  for (Int y = 2; y <= 7; y++) EXPECT_EQ(FallOffset[3][y], -42.0f) << "row " << y;
  EXPECT_EQ(FallOffset[3][8], 0.0f);
  RefillBoard();
  // A new block starts (empty cells in the column) * 42 + 140 above its cell: 2 * 42 + 140 = 224.
  EXPECT_EQ(FallOffset[3][0], -224.0f);
  EXPECT_EQ(FallOffset[3][1], -224.0f);
  EXPECT_GE(CellColour[3][0], 1);
  EXPECT_LE(CellColour[3][0], ColourCount);
}

TEST_F(GravityTest, GapReachingTheTopShiftsNothingAndRefillsFromAbove) {
  CellColour[5][0] = 0;
  CellColour[5][1] = 0;
  ApplyGravity(0);
  RefillBoard();
  // Nothing sat above the gap, so row 2 keeps its quiet colour 1 + (5 + 4) % 3 = 1 and stays at
  // rest.
  EXPECT_EQ(CellColour[5][2], 1 + (5 + 4) % 3);
  EXPECT_EQ(FallOffset[5][2], 0.0f);
  EXPECT_EQ(FallOffset[5][0], -(2 * 42 + 140.0f));
  EXPECT_EQ(FallOffset[5][1], -(2 * 42 + 140.0f));
}

TEST_F(GravityTest, SpecialBlockMovesWithItsBlock) {
  // The special block sits above a gap at row 5, so it drops one row with its colour.
  CellSpecial[0][3] = 1;
  CellColour[0][5] = 0;
  ApplyGravity(0);
  EXPECT_EQ(CellSpecial[0][4], 1);
  EXPECT_EQ(CellSpecial[0][3], 0);
}

struct RefillCase {
  Int emptyInColumn2;
  Int emptyInColumn6;
  Cell special;
};

class SpecialRefillTest : public BoardTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(SpecialRefillTest, PendingSpecialGoesToTheDeepestRefilledCell) {
  const RefillCase& c = GetParam();
  // Empties the top rows of columns 2 and 6 only.
  for (Int y = 0; y < c.emptyInColumn2; y++) CellColour[2][y] = 0;
  for (Int y = 0; y < c.emptyInColumn6; y++) CellColour[6][y] = 0;
  PendingSpecial = 4;
  RefillBoard();
  EXPECT_EQ(PendingSpecial, 0);
  // The special block takes the pending value as its colour.
  EXPECT_EQ(CellColour[c.special.x][c.special.y], 4);
  Int specials = 0;
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) specials += CellSpecial[x][y];
  }
  EXPECT_EQ(specials, 1);
  EXPECT_EQ(CellSpecial[c.special.x][c.special.y], 1);
}

// The deepest refilled cell wins, so (2, 3) beats row 2 of column 6; at equal depth, as in {3, 3}
// and {10, 10}, column 6 is taken.
INSTANTIATE_TEST_SUITE_P(Cases, SpecialRefillTest,
                         ::testing::Values(RefillCase{3, 3, {6, 2}}, RefillCase{4, 3, {2, 3}},
                                           RefillCase{10, 10, {6, 9}}));

// Frames until a block starting the given distance above its cell lands, counting the first
// moving frame as 1; 0 when it has not landed in 200 frames.
Int LandingFrame(Float startOffset) {
  // Each run starts from the same resting state, so the frame depends only on the start offset.
  ResetFallState();
  FallDelay = 0;
  FallOffset[0][9] = startOffset;
  for (Int frame = 1; frame <= 200; frame++) {
    UpdateFalling();
    if (FallOffset[0][9] == 0) return frame;
  }
  return 0;
}

class LandingTest : public BoardTest, public ::testing::WithParamInterface<std::pair<Int, Int>> {};

TEST_P(LandingTest, MovedBlockLandsOnItsFrame) {
  const auto [rows, frame] = GetParam();
  EXPECT_EQ(LandingFrame(static_cast<Float>(-42 * rows)), frame);
}

// One row lands on frame 21 and five rows on 48: longer falls take fewer frames per row as the
// speed grows.
INSTANTIATE_TEST_SUITE_P(RowsMoved, LandingTest,
                         ::testing::Values(std::pair{1, 21}, std::pair{2, 30}, std::pair{3, 37},
                                           std::pair{4, 42}, std::pair{5, 48}));

class NewBlockLandingTest : public BoardTest,
                            public ::testing::WithParamInterface<std::pair<Int, Int>> {};

TEST_P(NewBlockLandingTest, NewBlockOfAColumnLandsOnItsFrame) {
  const auto [empty, frame] = GetParam();
  EXPECT_EQ(LandingFrame(static_cast<Float>(-(empty * 42 + 140))), frame);
}

// New blocks start a further 140 above, so one empty cell already takes 44 frames; each further
// cell adds about 6.
INSTANTIATE_TEST_SUITE_P(EmptyCells, NewBlockLandingTest,
                         ::testing::Values(std::pair{1, 44}, std::pair{2, 50}, std::pair{3, 56},
                                           std::pair{4, 62}, std::pair{5, 68}, std::pair{6, 73},
                                           std::pair{7, 79}, std::pair{8, 85}, std::pair{9, 91},
                                           std::pair{10, 97}));

TEST_F(GravityTest, LandingMovesFourPixelsAndFlashes) {
  FallOffset[1][1] = -42;
  for (Int frame = 1; frame < 21; frame++) UpdateFalling();
  // After 20 frames the block is 4 pixels short, and the 21st update lands it exactly on 0 rather
  // than past it.
  EXPECT_NEAR(FallOffset[1][1], -4.0f, 1e-4);
  UpdateFalling();
  EXPECT_EQ(FallOffset[1][1], 0.0f);
  // Landing starts animation kind 2 at frame 30 on the landed cell.
  EXPECT_EQ(CellAnimKind[1][1], 2);
  EXPECT_EQ(CellAnimFrame[1][1], 30);
}

// 35 single-precision additions of 0.2 stay below 7, so a 36th one is made.
TEST_F(GravityTest, SpeedSettlesAtSevenPointTwo) {
  // 100 frames is well past the 36 speed-ups needed to reach the top speed.
  for (Int frame = 0; frame < 100; frame++) UpdateFalling();
  EXPECT_NEAR(FallSpeed[0][0], 7.2f, 1e-5);
}

TEST_F(GravityTest, DelayHoldsFallingBlocksThenCountsDown) {
  // The quiet board has no gaps, so the call only sets FallDelay to 60.
  ApplyGravity(60);
  FallOffset[2][2] = -42;
  for (Int frame = 0; frame < 59; frame++) UpdateFalling();
  EXPECT_EQ(FallOffset[2][2], -42.0f);
  EXPECT_EQ(FallSpeed[2][2], 0.0f);
  // The 60th update brings the delay to 0 and already gives the block its first 0.2 of speed.
  UpdateFalling();
  EXPECT_EQ(FallDelay, 0);
  EXPECT_NEAR(FallSpeed[2][2], 0.2f, 1e-6);
}

struct FlyOffCase {
  Int frame;
  Int x;
  Int y;
};

TEST(FlyOff, OffsetsFollowTheShakeAndTheRise) {
  // The sideways shake rises to 15 and comes back over frames 1..10; the rise starts at frame 20
  // and reaches -902 at frame 220.
  const std::vector<FlyOffCase> cases = {
      {1, 4, 0},  {2, 8, 0},  {3, 11, 0}, {4, 14, 0}, {5, 15, 0},  {6, 15, 0},    {7, 14, 0},
      {8, 13, 0}, {9, 11, 0}, {10, 8, 0}, {19, 0, 0}, {20, 0, -1}, {60, 0, -102}, {220, 0, -902}};
  StartFlyOff();
  Int frame = 0;
  for (const FlyOffCase& c : cases) {
    while (frame < c.frame) {
      UpdateFlyOff();
      frame++;
    }
    if (c.frame <= 10) {
      EXPECT_EQ(FlyOffX, c.x) << "frame " << c.frame;
    }
    EXPECT_EQ(FlyOffY, c.y) << "frame " << c.frame;
    EXPECT_EQ(FlyOffActive, 1);
  }
  // The 221st update ends the fly-off with the rise speed at 5.1.
  UpdateFlyOff();
  EXPECT_EQ(FlyOffActive, 0);
  EXPECT_NEAR(FlyOffRiseSpeed, 5.1f, 1e-5);
}

}  // namespace
