// The search for a move still possible on the board: one start cell per playing frame, all
// 80 in a scan, keeping the best start found; a scan that finds none ends the level's play.
#pragma once

#include "board/board_grids.h"

extern Int MoveScanX;
extern Int MoveScanY;
extern Int MoveScanDone;
extern Int BestMoveLength;
extern Int BestMoveX;
extern Int BestMoveY;
extern Int BestTargetMoveLength;
extern Int HintDelay;
extern Int NoMovesFlag;

// Once per playing frame.
void UpdateMoveScan();
void ResetMoveScan();
Int HasNoMoves();
