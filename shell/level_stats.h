// The figures of one level that the results screen shows: largest area, blocks exploded,
// longest combo and largest single score.
#pragma once

#include <cstdint>

using Int = int32_t;

extern Int StatLargestArea;
extern Int StatBlocksExploded;
extern Int StatLongestCombo;
extern Int StatLargestScore;

void ResetLevelStats();
void RecordLargestArea(Int size);
void AddBlocksExploded(Int count);
void RecordLongestCombo(Int combo);
void RecordLargestScore(Int points);
