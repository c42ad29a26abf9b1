/*
 * Checks FindLargestRect, which returns the area of the largest rectangle of painted cells in an
 * IntGrid and leaves its place and size in LargestRectX, Y, W and H. Each case paints text rows
 * into an emptied grid. The results show that rectangles less than two cells wide or high are not
 * counted, giving 0 with all four fields 0, and that of equal rectangles the first found is kept.
 */
#include "board/largest_rect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RectCase {
  const char* name;
  std::vector<std::string> rows;  // '#' = painted, drawn from cell (0, 0)
  Int area;
  Int x, y, w, h;
};

// Clears the whole grid first so nothing from an earlier case remains; character index i is x and
// row index j is y.
void PaintRows(IntGrid& grid, const std::vector<std::string>& rows) {
  for (Int x = 0; x < GridColumns; x++) {
    for (Int y = 0; y < GridRows; y++) grid[x][y] = 0;
  }
  for (size_t j = 0; j < rows.size(); j++) {
    for (size_t i = 0; i < rows[j].size(); i++) grid[i][j] = rows[j][i] == '#' ? 1 : 0;
  }
}

class LargestRectTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(LargestRectTest, FindsTheLargestSolidRectangle) {
  const RectCase& c = GetParam();
  IntGrid grid;
  PaintRows(grid, c.rows);
  EXPECT_EQ(FindLargestRect(grid), c.area);
  EXPECT_EQ(LargestRectX, c.x);
  EXPECT_EQ(LargestRectY, c.y);
  EXPECT_EQ(LargestRectW, c.w);
  EXPECT_EQ(LargestRectH, c.h);
}

const std::string kFullRow = "########";

// Line, Column, LOfSix and RingWithHole hold only one-cell-wide runs, so all return 0; in
// WideTopOverNarrowColumn the four-wide top row is one cell high, so the 2x3 beneath wins, and in
// LOfFive the lone top cell leaves the 2x2 found at y 1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LargestRectTest,
    ::testing::Values(
        RectCase{"Line", {"#####"}, 0, 0, 0, 0, 0},
        RectCase{"Column", {"#", "#", "#", "#"}, 0, 0, 0, 0, 0},
        RectCase{"Square", {"##", "##"}, 4, 0, 0, 2, 2},
        RectCase{"LOfFive", {"#.", "##", "##"}, 4, 0, 1, 2, 2},
        RectCase{"LOfSix", {"###", "#..", "#.."}, 0, 0, 0, 0, 0},
        RectCase{"TwoByThree", {"##", "##", "##"}, 6, 0, 0, 2, 3},
        RectCase{"ThreeByThree", {"###", "###", "###"}, 9, 0, 0, 3, 3},
        RectCase{"WideTopOverNarrowColumn", {"####", "##..", "##.."}, 6, 0, 0, 2, 3},
        RectCase{"RingWithHole", {"###", "#.#", "###"}, 0, 0, 0, 0, 0},
        RectCase{"HoleBesideSquare", {"####", "##.#", "####"}, 6, 0, 0, 2, 3},
        RectCase{"TwoEqualBlocksFirstInScanStays", {"##.##", "##.##", "#####"}, 6, 0, 0, 2, 3},
        RectCase{"EqualSquaresApart", {"##...", "##...", ".....", "...##", "...##"}, 4, 0, 0, 2, 2},
        RectCase{"WholeBoard",
                 {kFullRow, kFullRow, kFullRow, kFullRow, kFullRow, kFullRow, kFullRow, kFullRow,
                  kFullRow, kFullRow},
                 80,
                 0,
                 0,
                 8,
                 10}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return info.param.name; });

TEST(LargestRect, RunsStopAtTheRightEdge) {
  IntGrid grid;
  PaintRows(grid, {"......##", "......##"});
  // The run from (6, 0) counts the two cells up to the right edge and stops there.
  EXPECT_EQ(CountFilledRun(grid, 6, 0), 2);
  EXPECT_EQ(FindLargestRect(grid), 4);
  // The 2x2 at the right edge is found at x 6.
  EXPECT_EQ(LargestRectX, 6);
}

}  // namespace
