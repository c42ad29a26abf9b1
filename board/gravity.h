// Closing the gaps a clear leaves and filling the board again in the same frame; what takes
// time is only the drawing offset of each moved or new block, which falls with acceleration
// after a board-wide delay.
#pragma once

#include "board/board_grids.h"

extern Int FallDelay;

void ResetFallState();
void ApplyGravity(Int delay);
void ShiftColumnDown(Int x, Int y, Int gap);
Int CountEmptyInColumn(Int x);
// Every empty cell gets a random block, the last one the pending special block if any.
void RefillBoard();
void UpdateFalling();
