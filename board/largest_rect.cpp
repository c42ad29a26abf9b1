#include "board/largest_rect.h"

#include "board/text_sprites.h"
#include "fx/sparks.h"

Int LargestRectX = 0;
Int LargestRectY = 0;
Int LargestRectW = 0;
Int LargestRectH = 0;

// Each filled cell proposes the rectangle whose left column is its own, whose width is its
// whole run to the right and which reaches through every neighbouring row at least as wide.
// A strictly larger area replaces the best, so among equals the first in scan order stays.
Int FindLargestRect(const IntGrid& grid) {
  Int best = 0;
  ClearLargestRect();
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      if (grid[x][y] <= 0) continue;
      const Int w = CountFilledRun(grid, x, y);
      const Int top = FindRunTop(grid, x, y, w);
      const Int bottom = FindRunBottom(grid, x, top, w);
      const Int h = bottom - top + 1;
      if (w * h > best && w > 1 && h > 1) {
        best = w * h;
        SetLargestRect(x, top, w, h);
      }
    }
  }
  return best;
}

void ClearLargestRect() {
  SetLargestRect(0, 0, 0, 0);
}

void SetLargestRect(Int x, Int y, Int w, Int h) {
  LargestRectX = x;
  LargestRectY = y;
  LargestRectW = w;
  LargestRectH = h;
}

Int CountFilledRun(const IntGrid& grid, Int x, Int y) {
  Int run = 0;
  while (x + run < BoardColumns && grid[x + run][y] > 0) run++;
  return run;
}

Int HasFilledRun(const IntGrid& grid, Int x, Int y, Int n) {
  return CountFilledRun(grid, x, y) >= n ? 1 : 0;
}

Int FindRunTop(const IntGrid& grid, Int x, Int y, Int n) {
  Int top = y;
  for (Int row = y; row >= 0 && HasFilledRun(grid, x, row, n) == 1; row--) top = row;
  return top;
}

Int FindRunBottom(const IntGrid& grid, Int x, Int y, Int n) {
  Int bottom = y;
  for (Int row = y; row < BoardRows && HasFilledRun(grid, x, row, n) == 1; row++) bottom = row;
  return bottom;
}

void ShowLargestRect() {
  const Int px = BoardX + CellWidth * LargestRectX;
  const Int py = BoardY + CellHeight * LargestRectY;
  const Int pw = CellWidth * LargestRectW;
  const Int ph = CellHeight * LargestRectH;
  const Float left = static_cast<Float>(px);
  const Float top = static_cast<Float>(py);
  SpawnFloater(7, px, py, 140, 0.002f, 0);
  SparkLine(left, top, 1, 10.0f, pw / 10);
  SparkLine(static_cast<Float>(px + pw), top, 2, 10.0f, ph / 10);
  SparkLine(left, top, 2, 10.0f, ph / 10);
  SparkLine(left, static_cast<Float>(py + ph), 1, 10.0f, pw / 10);
}

void SparkLine(Float x, Float y, Int dir, Float step, Int count) {
  for (Int i = 0; i <= count; i++) {
    SpawnSpark(x, y, 2, 1.0f, 0, 0, 70, 0, 0, 0.9f, 1.0f);
    if (dir == 1) x = x + step;
    if (dir == 2) y = y + step;
  }
}
