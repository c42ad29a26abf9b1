// The hint hand on the first level: once a scan has found a move it glides along the walk of
// the best one, a cell every 60 frames, leaving a still star behind now and then.
#pragma once

#include "board/board_grids.h"

extern Int HintActive;
extern Int HintNode;
extern Int HintStepTimer;
extern Float HintTargetX;
extern Float HintTargetY;
extern Float HintX;
extern Float HintY;
extern Float HintAlpha;
extern Float HintAlphaTarget;
extern Int HintSparkTimer;

// Puts the hand on the first cell of the hint path; left and top place the board's cells.
void StartHintHand(Int left, Int top);
// Every frame the playfield is drawn.
void UpdateHintHand(Int left, Int top);
