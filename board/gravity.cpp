/*
 * Moves blocks in the grids at once and animates only their drawing offsets. ApplyGravity closes
 * gaps through ShiftColumnDown, then RefillBoard fills the remaining empty cells with offsets
 * above the board. UpdateFalling runs every frame; once FallDelay has counted down, it moves each
 * negative FallOffset toward 0. A block that lands starts animation kind 2.
 */
#include "board/gravity.h"

#include "board/cell_anim.h"
#include "board/combo_targets.h"
#include "platform/clock_random.h"

Int FallDelay = 0;

void ResetFallState() {
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) {
      FallOffset[x][y] = 0;
      FallSpeed[x][y] = 0;
      FallGravity[x][y] = 0.2f;
    }
  }
}

// The scan runs bottom up. After a shift, cell y holds the block from above, so the loop moves on.
// Example: with rows 7 and 6 empty, gap is 2 and rows 0..5 move to rows 2..7.
void ApplyGravity(Int delay) {
  FallDelay = delay;
  for (Int y = BoardRows - 1; y >= 0; y--) {
    for (Int x = 0; x < BoardColumns; x++) {
      if (CellColour[x][y] != 0) continue;
      Int gap = 1;
      while (y - gap >= 0 && CellColour[x][y - gap] == 0) gap++;
      ShiftColumnDown(x, y, gap);
    }
  }
}

// The offset is set, not added: a block shifted across two gaps starts only the last gap
// above its cell.
void ShiftColumnDown(Int x, Int y, Int gap) {
  // rowsAbove counts the cells above the gap; 0 or less means the gap reaches the top row, and
  // only RefillBoard can fill it.
  const Int rowsAbove = y - gap + 1;
  if (rowsAbove <= 0) return;
  for (Int i = 0; i < rowsAbove; i++) {
    CellColour[x][y - i] = CellColour[x][y - gap - i];
    CellSpecial[x][y - i] = CellSpecial[x][y - gap - i];
    FallOffset[x][y - i] = static_cast<Float>(-CellHeight * gap);
    FallSpeed[x][y - i] = 0;
  }
  for (Int row = 0; row < gap; row++) {
    CellColour[x][row] = 0;
    CellSpecial[x][row] = 0;
  }
}

Int CountEmptyInColumn(Int x) {
  Int empty = 0;
  for (Int y = 0; y < BoardRows; y++) empty += CellColour[x][y] == 0 ? 1 : 0;
  return empty;
}

void RefillBoard() {
  Int empty[BoardColumns];
  for (Int x = 0; x < BoardColumns; x++) empty[x] = CountEmptyInColumn(x);
  Int lastX = -1;
  Int lastY = -1;
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      if (CellColour[x][y] != 0) continue;
      CellColour[x][y] = RandomInt(1, ColourCount);
      // Every new block in a column gets the same start offset, based on that column's empty
      // count; with 3 empty cells it is -(3 x CellHeight + 140).
      FallOffset[x][y] = static_cast<Float>(-(empty[x] * CellHeight + 140));
      FallSpeed[x][y] = 0;
      lastX = x;
      lastY = y;
    }
  }
  // Cells are scanned by row and then column, so the special block lands in the rightmost empty
  // cell of the lowest emptied row. When nothing was empty, the special stays pending for a later
  // refill.
  if (PendingSpecial > 0 && lastX >= 0) {
    CellColour[lastX][lastY] = PendingSpecial;
    CellSpecial[lastX][lastY] = 1;
    PendingSpecial = 0;
  }
}

void UpdateFalling() {
  // Once the delay reaches 0, this update and every later one move blocks. An offset pushed above
  // 0 means the block passed its cell, so it is snapped back.
  if (FallDelay > 0) FallDelay--;
  if (FallDelay != 0) return;
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      if (FallOffset[x][y] < 0) FallOffset[x][y] = FallOffset[x][y] + FallSpeed[x][y];
      if (FallOffset[x][y] > 0) {
        FallOffset[x][y] = 0;
        SetCellAnim(x, y, 2);
      }
      // Speed grows by 0.2 a frame while below 7, topping out after about 35 frames. It grows even
      // for blocks at rest, so moved or new blocks get their speed reset to 0.
      if (FallSpeed[x][y] < 7.0f) FallSpeed[x][y] = FallSpeed[x][y] + FallGravity[x][y];
    }
  }
}
