// The combo rule: the current and next target (a colour and a minimum size) beside the board,
// the multiplier that hits raise, and the special block every few hits in a row earn.
#pragma once

#include "board/board_grids.h"

constexpr Int TargetQueueLength = 10;
extern int32_t TargetSize[TargetQueueLength];
extern int32_t TargetColour[TargetQueueLength];

extern Int Combo;
extern Int TargetProgress;
extern Int PendingSpecial;

// 1 when the cleared area hits the current target, else 0; a miss changes nothing here.
Int CheckComboTarget(Int areaSize, Int colour);
void OnComboTargetHit(Int areaSize, Int colour);
// Fills the whole queue from the size range of the level's rules in force.
void InitComboTargets();
// The next target becomes current and a new next one is drawn.
void AdvanceComboTargets();
Int CurrentTargetColour();
// The next refill places a special block of this colour; a later call replaces it.
void QueueSpecialBlock(Int colour);
