/*
 * Holds the per-level figures that play records and the results screen reads. Three of them keep
 * the largest value seen; the count of blocks exploded keeps a sum. ResetLevelStats clears them
 * and the tally at a level start.
 */
#include "shell/level_stats.h"

#include "shell/level_results.h"

Int StatLargestArea = 0;
Int StatBlocksExploded = 0;
Int StatLongestCombo = 0;
Int StatLargestScore = 0;

void ResetLevelStats() {
  StatLargestArea = 0;
  StatBlocksExploded = 0;
  StatLongestCombo = 0;
  StatLargestScore = 0;
  TallyValue = 0;
  TallyTarget = 0;
  TallyStep = 0;
}

void RecordLargestArea(Int size) {
  // Only a larger value replaces the stored one, so values of 0 or less never change the figure.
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
