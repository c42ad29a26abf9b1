/*
 * Checks the board's grid helpers against hand-worked values: mouse-to-cell mapping, clipped
 * rectangle fills, the seeded generator, NewBoard's reset, the test pattern, and which block and
 * arena pictures are picked for a level. Most tests run on BoardTest's quiet board, so any cell a
 * helper must leave alone keeps 1 + (x + 2y) % 3 and is checked against that formula. The picture
 * tests put FakeImage addresses into the global picture slots and compare the slots the selectors
 * choose by address only.
 */
#include "board/board_grids.h"

#include "board/block_look.h"
#include "board/combo_targets.h"
#include "board_fixture.h"
#include "media/media_set.h"
#include "platform/clock_random.h"

namespace {

// One mouse position and the cell UpdateCursorCell must report for it.
struct CursorCase {
  int mouseX;
  int mouseY;
  Int cellX;
  Int cellY;
};

class CursorCellTest : public BoardTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorCellTest, MouseMapsToABoardCell) {
  const CursorCase& c = GetParam();
  testmode::MoveMouse(c.mouseX, c.mouseY);
  UpdateCursorCell();
  EXPECT_EQ(CursorCellX, c.cellX);
  EXPECT_EQ(CursorCellY, c.cellY);
}

// The cases fit cells 46 wide and 42 high with cell (0, 0) at (284, 102): 329 is still column 0,
// 330 starts column 1, and 651 is the last pixel of column 7 since 284 + 8 * 46 = 652. Positions
// off the board, such as (0, 0), (283, 101) and (799, 599), come back clamped to the nearest edge
// cell.
INSTANTIATE_TEST_SUITE_P(
    EdgesAndBeyond, CursorCellTest,
    ::testing::Values(CursorCase{284, 102, 0, 0}, CursorCase{329, 143, 0, 0},
                      CursorCase{330, 144, 1, 1},  // a boundary belongs to the cell right/below
                      CursorCase{651, 521, 7, 9}, CursorCase{652, 522, 7, 9},
                      CursorCase{0, 0, 0, 0}, CursorCase{799, 599, 7, 9},
                      CursorCase{250, 300, 0, 4}, CursorCase{500, 50, 4, 0},
                      CursorCase{283, 101, 0, 0}));

TEST_F(BoardTest, FillBoardRectClipsAtTheRightAndBottomEdges) {
  // A 2x2 rectangle at (7, 9) overlaps only the bottom-right cell; the other three lie past the
  // 8x10 board.
  FillBoardRect(7, 9, 2, 2, 5);
  EXPECT_EQ(CellColour[7][9], 5);
  // Neighbours keep the quiet colour, e.g. 1 + (6 + 2 * 9) % 3 = 1 + 24 % 3 = 1.
  EXPECT_EQ(CellColour[6][9], 1 + (6 + 18) % 3);
  EXPECT_EQ(CellColour[7][8], 1 + (7 + 16) % 3);
  // The cells one past the right and bottom edges must read 0, so nothing was written beyond the
  // board.
  EXPECT_EQ(CellColour[8][9], 0);
  EXPECT_EQ(CellColour[7][10], 0);
}

// Replays the generator's draws from the same seed with the colour counter running on
// across rows, columns, squares and cells.
TEST_F(BoardTest, GenerateBoardCyclesColoursAcrossItsFourSteps) {
  GenerateBoard(5);
  // Cells that no step reaches are expected to keep colour 1.
  Int expected[BoardColumns][BoardRows];
  for (auto& column : expected) {
    for (Int& cell : column) cell = 1;
  }
  // Mirrors the generator's clipping: parts of a rectangle past column 7 or row 9 are dropped.
  auto fill = [&](Int x, Int y, Int w, Int h, Int colour) {
    for (Int i = 0; i < w; i++) {
      for (Int j = 0; j < h; j++) {
        if (x + i < BoardColumns && y + j < BoardRows) expected[x + i][y + j] = colour;
      }
    }
  };
  SeedRandom(1234);
  Int colour = 1;
  // Returns the current colour and advances it 1..5 and back to 1; the counter is shared by all
  // four steps and never reset between them.
  auto next = [&] {
    const Int used = colour;
    colour = colour % 5 + 1;
    return used;
  };
  // Step one: 51 full-width rows at random heights; only y is drawn, as x is always 0.
  for (Int i = 0; i < 51; i++) fill(0, RandomInt(0, 9), 8, 1, next());
  EXPECT_EQ(colour, 2);  // the 51st row used colour 1, so the first column takes 2
  // Each entry is {count, width, height}: 51 strips one column wide and 10 high, 151 2x2 squares,
  // then 71 single cells.
  const Int sizes[3][3] = {{51, 1, 10}, {151, 2, 2}, {71, 1, 1}};
  for (const auto& step : sizes) {
    for (Int i = 0; i < step[0]; i++) {
      // y is drawn before x; the replay matches only if these draws come in the generator's order,
      // since both read one seeded sequence.
      const Int y = RandomInt(0, 9);
      const Int x = RandomInt(0, 7);
      fill(x, y, step[1], step[2], next());
    }
  }
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) EXPECT_EQ(CellColour[x][y], expected[x][y]);
  }
}

TEST_F(BoardTest, NewBoardPutsEveryCellAtRest) {
  // Leftovers from an earlier board, to check that NewBoard clears them.
  CellSpecial[3][3] = 1;
  WaveAmp[2][2] = 0.5f;
  NewBoard();
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) {
      EXPECT_EQ(CellSpecial[x][y], 0);
      EXPECT_EQ(CellAnimKind[x][y], 1);
      // The starting frame may differ per cell but stays within 0..15.
      EXPECT_GE(CellAnimFrame[x][y], 0);
      EXPECT_LE(CellAnimFrame[x][y], 15);
      EXPECT_EQ(WaveAmp[x][y], 0.0f);
      EXPECT_EQ(WaveHold[x][y], 400);
      EXPECT_GE(CellColour[x][y], 1);
      EXPECT_LE(CellColour[x][y], 5);
      EXPECT_EQ(ExplosionScale[x][y], 0.2f);
    }
  }
}

TEST_F(BoardTest, TestPatternFillsTheBottomRightCorner) {
  FillTestPattern();
  // Rows 6..9, columns 3..7; the array is [row][column] while CellColour is [x][y], hence the swap
  // below.
  const Int corner[4][5] = {{2, 2, 2, 2, 2}, {2, 5, 5, 5, 5}, {2, 5, 3, 3, 3}, {2, 5, 5, 3, 3}};
  for (Int row = 0; row < 4; row++) {
    for (Int column = 0; column < 5; column++) {
      EXPECT_EQ(CellColour[3 + column][6 + row], corner[row][column]);
    }
  }
  // The pattern also sets the current target's colour to 3.
  EXPECT_EQ(TargetColour[0], 3);
}

// Distinct stand-ins for the block strips, so a test can tell which set is current.
TImage* FakeImage(int n) {
  // Offsets used here reach 46, inside the 64-byte buffer; each n gives a different address, which
  // is all the tests compare.
  static char storage[64];
  return reinterpret_cast<TImage*>(&storage[n]);
}

class BlockSetTest : public ::testing::TestWithParam<std::pair<Int, int>> {
 protected:
  // Set s (0-based) and colour c get address s * 10 + c and the special s * 10 + 5, so reading the
  // wrong set or colour shows in the address.
  void SetUp() override {
    TImage** idle[3][5] = {{&ImgSet1Block1Idle, &ImgSet1Block2Idle, &ImgSet1Block3Idle,
                            &ImgSet1Block4Idle, &ImgSet1Block5Idle},
                           {&ImgSet2Block1Idle, &ImgSet2Block2Idle, &ImgSet2Block3Idle,
                            &ImgSet2Block4Idle, &ImgSet2Block5Idle},
                           {&ImgSet3Block1Idle, &ImgSet3Block2Idle, &ImgSet3Block3Idle,
                            &ImgSet3Block4Idle, &ImgSet3Block5Idle}};
    TImage** special[3] = {&ImgSet1Block5Special, &ImgSet2Block5Special, &ImgSet3Block5Special};
    for (int set = 0; set < 3; set++) {
      for (int c = 0; c < 5; c++) *idle[set][c] = FakeImage(set * 10 + c);
      *special[set] = FakeImage(set * 10 + 5);
    }
  }
};

TEST_P(BlockSetTest, LevelPicksItsSet) {
  const auto [level, set] = GetParam();
  SelectBlockSet(level);
  // For set 2, idle colour 1 is expected at 10, idle 5 at 14 and the special at 15.
  EXPECT_EQ(ImgBlockIdle1, FakeImage((set - 1) * 10));
  EXPECT_EQ(ImgBlockIdle5, FakeImage((set - 1) * 10 + 4));
  EXPECT_EQ(ImgBlockSpecial5, FakeImage((set - 1) * 10 + 5));
  // Colour 3 maps to the set's third idle picture, offset 2.
  EXPECT_EQ(PlainBlockImage(3), FakeImage((set - 1) * 10 + 2));
}

INSTANTIATE_TEST_SUITE_P(Boundaries, BlockSetTest,
                         ::testing::Values(std::pair{0, 1}, std::pair{1, 1}, std::pair{5, 1},
                                           std::pair{6, 2}, std::pair{10, 2}, std::pair{11, 1},
                                           std::pair{25, 1}, std::pair{26, 2}, std::pair{50, 2},
                                           std::pair{51, 1}, std::pair{54, 1}, std::pair{55, 3},
                                           std::pair{56, 1}));

// Pictures exist only for colours 1..5; 0, 6 and -1 yield nullptr.
TEST(BlockLook, ColoursOutsideOneToFiveHaveNoPicture) {
  EXPECT_EQ(PlainBlockImage(0), nullptr);
  EXPECT_EQ(PlainBlockImage(6), nullptr);
  EXPECT_EQ(SpecialBlockImage(-1), nullptr);
}

TEST(BlockLook, ArenaFrameIsClampedToOneToSeven) {
  ImgArenaFrame1 = FakeImage(40);
  ImgArenaFrame3 = FakeImage(42);
  ImgArenaFrame7 = FakeImage(46);
  // 0 is raised to frame 1 and 12 lowered to 7; only frames 1, 3 and 7 get pictures because only
  // those are compared.
  SelectArenaFrame(0);
  EXPECT_EQ(ImgArenaFrameCurrent, ImgArenaFrame1);
  SelectArenaFrame(3);
  EXPECT_EQ(ImgArenaFrameCurrent, ImgArenaFrame3);
  SelectArenaFrame(12);
  EXPECT_EQ(ImgArenaFrameCurrent, ImgArenaFrame7);
}

}  // namespace
