/*
 * RowSweepDelay counts down each update; at 0 the sweep flashes the bottom row, then the next row
 * up every second update, and it stops after row 0 flashes.
 */
#include "board/row_sweep.h"

#include "board/cell_anim.h"

Int RowSweepDelay = 0;
Int RowSweepActive = 0;
Int RowSweepRow = 0;
Int RowSweepTimer = 0;

void StartRowSweep() {
  RowSweepRow = BoardRows - 1;
  RowSweepActive = 1;
  RowSweepTimer = 3;
  FlashRow(RowSweepRow);
}

void UpdateRowSweep() {
  if (RowSweepDelay > 0) {
    RowSweepDelay--;
    if (RowSweepDelay == 0) StartRowSweep();
  }
  if (RowSweepActive != 1) return;
  RowSweepTimer--;
  if (RowSweepTimer > 0) return;
  RowSweepTimer = 2;
  if (RowSweepRow > 0) RowSweepRow--;
  if (RowSweepRow == 0) RowSweepActive = 0;
  FlashRow(RowSweepRow);
}
