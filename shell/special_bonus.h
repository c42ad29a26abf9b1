// The win of a level and the bonus phase after it: every special block still on the board
// pays out in turn, the k-th one k times the combo times 100000, before the results begin.
#pragma once

#include <cstdint>

using Int = int32_t;

extern Int BonusPhaseTimer;
extern Int BonusTimer;
extern Int BonusDone;
extern Int BonusScanX;
extern Int BonusScanY;
extern Int BonusValue;
extern Int BonusCount;

// The meter is full: the level is won, its celebration starts and so does the bonus.
void OnMeterFull();
// Marks every special block of the board with an overlay sprite, with the sound or without.
void MarkSpecialBlocks();
void MarkSpecialBlocksQuiet();
void StartSpecialBonus();
// The payout scan: a first look at (0, 0) after 150 frames, then one every 80.
void UpdateSpecialBonus();
// Moves the scan to the next special block, or past the last cell.
void NextSpecialBlock();
// The level is cleared once the scan is done and more than 260 frames have passed.
void UpdateBonusPhase();
