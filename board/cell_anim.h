// Each cell's block animation: the idle ping-pong loop (kind 1) and the one-shot flashes
// (kinds 2 to 5) that return to it. The state belongs to the cell, not to the block in it.
#pragma once

#include "board/board_grids.h"

// Special blocks advance one frame whenever this reads 1; it cycles 2, 1, 2, 1 ...
extern Int SpecialAnimTick;

// Starts an animation kind on the cell; special blocks are left alone.
void SetCellAnim(Int x, Int y, Int kind);
void FlashPaintedCells();
void FlashAllCells();
void FlashRow(Int row);
// One animation step on every cell, run by the board drawing after it has drawn the cells.
void AdvanceCellAnims();
