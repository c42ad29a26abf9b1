// The results screen after a won level: the level bonus from the level's statistics, counted
// up one statistic after another, and the frames since the level was cleared.
#pragma once

#include <cstdint>

using Int = int32_t;

// Frames since the level was cleared; the click that leaves counts only above 100.
extern Int LevelClearedTimer;

void BeginLevelResults();
// Largest score, plus it times the largest area, plus 100 per block exploded, plus that
// times the longest combo.
int64_t ComputeLevelBonus();
void AddLevelBonusToTotal();
// One frame of the results screen.
void UpdateResultsFireworks();
