/*
 * Holds one level's result figures: the three Record functions keep a running maximum, so smaller
 * later values change nothing, while AddBlocksExploded sums every call.
 */
#include "board/level_stats.h"

Int StatLargestArea = 0;
Int StatBlocksExploded = 0;
Int StatLongestCombo = 0;
Int StatLargestScore = 0;

void ClearLevelStats() {
  StatLargestArea = 0;
  StatBlocksExploded = 0;
  StatLongestCombo = 0;
  StatLargestScore = 0;
}

void RecordLargestArea(Int size) {
  if (size > StatLargestArea) StatLargestArea = size;
}

void AddBlocksExploded(Int count) {
  StatBlocksExploded += count;
}

void RecordLongestCombo(Int combo) {
  if (combo > StatLongestCombo) StatLongestCombo = combo;
}

void RecordLargestScore(Int points) {
  if (points > StatLargestScore) StatLargestScore = points;
}
