/*
 * Defines the per-cell grids and the stroke and outline stores, and sets a board up. NewBoard
 * resets each cell's animation and ripple state, clears explosions and then fills the colours.
 * GenerateBoard paints overlapping random rows, columns, squares and single cells in a rotating
 * colour, so the last paint on each cell decides its colour. Parts of a rectangle beyond the
 * board's right or bottom edge are dropped, so shapes near those edges are clipped.
 */
#include "board/board_grids.h"

#include "board/combo_targets.h"
#include "board/explosions.h"
#include "board/ripple.h"
#include "platform/clock_random.h"
#include "platform/input.h"

IntGrid CellColour;
IntGrid CellSpecial;
IntGrid CellPainted;
IntGrid GroupMask;
IntGrid CellRemoved;
IntGrid BurstColour;
IntGrid FlyOffColour;
FloatGrid FallOffset;
FloatGrid FallSpeed;
FloatGrid FallGravity;
IntGrid CellAnimFrame;
IntGrid CellAnimKind;
IntGrid CellAnimDir;
FloatGrid WaveAmp;
IntGrid WaveHold;
IntGrid WaveDelay;
FloatGrid WavePhase;
FloatGrid WaveDX;
FloatGrid WaveDY;
FloatGrid WaveDist;
IntGrid ExplosionActive;
IntGrid ExplosionDelay;
IntGrid ExplosionAge;
FloatGrid ExplosionScale;
FloatGrid ExplosionRotation;
FloatGrid ExplosionAlpha;
Int OutlineCode[PathCapacity];
Int OutlineX[PathCapacity];
Int OutlineY[PathCapacity];
Int StrokePathX[PathCapacity];
Int StrokePathY[PathCapacity];

Int CursorCellX = 0;
Int CursorCellY = 0;

namespace {

void ClearGrid(IntGrid& grid) {
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) grid[x][y] = 0;
  }
}

Int ClampInt(Int value, Int low, Int high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

}  // namespace

void UpdateCursorCell() {
  // Integer division maps the mouse to a cell and clamping puts a pointer beyond the board on the
  // nearest edge cell; for example an x of 284 + 46 * 9 gives column 9, clamped to 7.
  CursorCellX = ClampInt((GetMouseX() - BoardX) / CellWidth, 0, BoardColumns - 1);
  CursorCellY = ClampInt((GetMouseY() - BoardY) / CellHeight, 0, BoardRows - 1);
}

void NewBoard() {
  SeedRandom(GetMilliseconds());
  WaveFade = 0;
  WavePulsePhase = 0;
  WavePulse = 0;
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      CellRemoved[x][y] = 0;
      FlyOffColour[x][y] = 0;
      // Random start frames keep the idle loops of neighbouring blocks out of step.
      CellAnimFrame[x][y] = RandomInt(0, 15);
      CellAnimKind[x][y] = 1;
      CellAnimDir[x][y] = 0;
      CellSpecial[x][y] = 0;
      WaveAmp[x][y] = 0;
      WaveHold[x][y] = 400;
      WaveDelay[x][y] = 0;
      WavePhase[x][y] = 0;
      WaveDX[x][y] = 0;
      WaveDY[x][y] = 0;
    }
  }
  ClearExplosions();
  GenerateBoard(ColourCount);
}

void ClearPainted() {
  ClearGrid(CellPainted);
}
void ClearRemoved() {
  ClearGrid(CellRemoved);
}
void ClearGroupMask() {
  ClearGrid(GroupMask);
}
void ClearSpecialFlags() {
  ClearGrid(CellSpecial);
}

void GenerateBoard(Int colourCount) {
  SeedRandom(GetMilliseconds());
  // Every cell starts as colour 1, so a cell that no random shape covers still has a colour.
  FillBoardRect(0, 0, BoardColumns, BoardRows, 1);
  Int colour = 1;
  // Cycles 1..colourCount; with 5 colours it runs 1, 2, 3, 4, 5, 1.
  auto nextColour = [&] {
    colour++;
    if (colour > colourCount) colour = 1;
  };
  for (Int i = 0; i < 51; i++) {
    FillBoardRect(0, RandomInt(0, 9), BoardColumns, 1, colour);
    nextColour();
  }
  // Columns, squares and single cells draw their row before their column.
  auto placeAtRandomCell = [&](Int count, Int w, Int h) {
    for (Int i = 0; i < count; i++) {
      Int y = RandomInt(0, 9);
      Int x = RandomInt(0, 7);
      FillBoardRect(x, y, w, h, colour);
      nextColour();
    }
  };
  // A full-height column started below row 0 runs past the bottom, and a square at column 7 runs
  // past the right; FillBoardRect drops those cells.
  placeAtRandomCell(51, 1, BoardRows);
  placeAtRandomCell(151, 2, 2);
  placeAtRandomCell(71, 1, 1);
}

void FillBoardRect(Int x, Int y, Int w, Int h, Int colour) {
  for (Int i = 0; i < w; i++) {
    for (Int j = 0; j < h; j++) {
      // Only the right and bottom edges are checked, so x and y must not be negative.
      if (x + i < BoardColumns && y + j < BoardRows) CellColour[x + i][y + j] = colour;
    }
  }
}

void FillTestRow(Int x, Int y, Int count, Int colour) {
  // Nothing here checks bounds: callers must keep x + count within the grid.
  for (Int k = 0; k < count; k++) CellColour[x + k][y] = colour;
}

// Stacks runs of colours 2, 5 and 3 into the lower-right corner and makes colour 3 the first
// target.
void FillTestPattern() {
  for (Int y = 6; y <= 9; y++) FillTestRow(3, y, 5, 2);
  for (Int y = 7; y <= 9; y++) FillTestRow(4, y, 4, 5);
  FillTestRow(5, 8, 3, 3);
  FillTestRow(6, 9, 2, 3);
  TargetColour[0] = 3;
}
