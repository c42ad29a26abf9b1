// Small boards for the board tests: a quiet board in which no two neighbours share a colour,
// with shapes drawn into it from rows of text, and the stroke driven cell by cell.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_grids.h"
#include "board/combo_targets.h"
#include "board/fly_off.h"
#include "board/gravity.h"
#include "board/mouse_input.h"
#include "board/paint_stroke.h"
#include "board/popups.h"
#include "board/score.h"
#include "fx/entity.h"
#include "fx/entity_rainbow.h"
#include "media/media_set.h"
#include "platform/system.h"
#include "platform/test_mode.h"
#include "shell/screen_hooks.h"

// Colours 1..3 in a pattern without equal neighbours; shapes use 4 and 5.
inline void FillQuietBoard() {
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) {
      CellColour[x][y] = 1 + (x + 2 * y) % 3;
      CellSpecial[x][y] = 0;
      CellPainted[x][y] = 0;
      CellRemoved[x][y] = 0;
    }
  }
}

// '#' cells of the rows, from the top-left cell (x0, y0), take the colour.
inline void DrawShape(Int x0, Int y0, const std::vector<std::string>& rows, Int colour) {
  for (size_t j = 0; j < rows.size(); j++) {
    for (size_t i = 0; i < rows[j].size(); i++) {
      if (rows[j][i] == '#') CellColour[x0 + i][y0 + j] = colour;
    }
  }
}

struct Cell {
  Int x;
  Int y;
};

// The platform in test mode and the board and stroke state of a fresh level.
class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testmode::Enable();
    testmode::SetFixedMilliseconds(1234);
    InitPlatformModules();
    // The board's events reach the screens above it, as at start-up.
    InstallScreenHooks();
    FillQuietBoard();
    // The effect lists of the start-up: sparks and sprites fired by the code under test land there.
    if (!SparkList) SparkList = new TList<TEntity>();
    if (!RainbowList) RainbowList = new TList<TEntityRainbow>();
    ResetFallState();
    FallDelay = 0;
    PaintActive = 0;
    PaintColour = 0;
    PaintAreaSize = 0;
    Combo = 1;
    TargetProgress = 0;
    PendingSpecial = 0;
    FlyOffActive = 0;
    // A colour-1 target of size 2, as a level start would draw one; the shapes use 4 and 5.
    TargetSize[0] = 2;
    TargetColour[0] = 1;
    Score = 0;
    LevelScore = 0;
    ClearPopups();
    ResetMouseInput();
  }

  // One stroke update with the cursor on the cell (as the previous frame left it).
  void Step(Cell cell, bool down) {
    CursorCellX = cell.x;
    CursorCellY = cell.y;
    testmode::SetMouseButton(1, down);
    UpdatePaintStroke();
  }

  // Press on the first cell, move through the others and release on the last.
  void Stroke(const std::vector<Cell>& cells) {
    Step(cells.front(), true);
    for (size_t i = 1; i < cells.size(); i++) Step(cells[i], true);
    Step(cells.back(), false);
  }
};
