// The combo rule: the current and next target (a colour and a minimum size) beside the board,
// the multiplier that hits raise, and the special block every few hits in a row earn.
#pragma once

#include "board/board_grids.h"

extern Int Combo;
extern Int TargetProgress;
extern Int PendingSpecial;

// 1 when the cleared area hits the current target, else 0.
Int CheckComboTarget(Int areaSize, Int colour);
void QueueSpecialBlock(Int colour);
// 80 when a removed block was special and the whole board went with it, else 0.
Int DetonateSpecialBlocks();
void DrawComboTarget(Float x, Float y, Int showSize, Float scale, Int index, Float alpha);
void DrawComboCounter(Float x, Float y);
void AnimateComboTarget();
