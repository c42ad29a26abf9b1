// The sweep of flashes up the board, one row every two frames from the bottom, which starts
// when its delay runs out (after a level starts and when the meter fills).
#pragma once

#include "board/board_grids.h"

extern Int RowSweepDelay;
extern Int RowSweepActive;
extern Int RowSweepRow;
extern Int RowSweepTimer;

void StartRowSweep();
void UpdateRowSweep();
