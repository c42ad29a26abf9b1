// The figures of one level that the results screen shows: largest area, blocks exploded,
// longest combo and largest single score. The stroke handler feeds them clear by clear;
// the results screen counts them up.
#pragma once

#include <cstdint>

using Int = int32_t;

extern Int StatLargestArea;
extern Int StatBlocksExploded;
extern Int StatLongestCombo;
extern Int StatLargestScore;

// Every figure back to 0 (at a level start, with the results tally).
void ClearLevelStats();
void RecordLargestArea(Int size);
// A clear's size, or 80 for a whole-board detonation.
void AddBlocksExploded(Int count);
void RecordLongestCombo(Int combo);
void RecordLargestScore(Int points);
