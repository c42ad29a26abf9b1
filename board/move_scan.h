// The search for a move still possible on the board, spread over frames, and the hint hand
// that shows one when the player waits.
#pragma once

#include "board/board_grids.h"

void ResetMoveScan();
void UpdateMoveScan();
void UpdateHintHand(Int x, Int y);
