/*
 * Builds per-level tables of meter gain and special interval, then LoadLevelRules copies one
 * level's gain, interval and target size range into the globals the board reads. BuildLevelTables
 * must run before any lookup, or every lookup reads 0.
 */
#include "board/level_rules.h"

#include <cmath>

#include "board/level_state.h"

namespace {

constexpr Int kLevelsPerChapter = 5;

// Caps only from above: level 56 or later reads level 55's entry.
Int ClampToLastLevel(Int level) {
  return level < LastLevel ? level : LastLevel;
}

}  // namespace

Int MeterGainTable[LevelTableSize];
Int SpecialIntervalTable[LevelTableSize];

Int MeterGain = 8;
Int SpecialInterval = 3;
Int TargetSizeMin = 2;
Int TargetSizeMax = 2;

void BuildLevelTables() {
  BuildMeterGainTable();
  BuildSpecialIntervalTable();
}

void BuildMeterGainTable() {
  // The gain falls by 0.8 per level from each chapter's start value, never below 3; the sums
  // are single precision, so 3.8 floors to 3.
  static const Int kChapterStart[] = {8, 7, 5, 5, 12, 11, 10, 6, 5, 4};
  // Traced: level 1 is forced to 13, so level 2 gets 12.2, floor 12, then 11, 10 and 9; level 6
  // restarts at 8, and 7.2 then gives 7.
  float gain = 9.0f;
  for (Int level = 1; level <= LastLevel; level++) {
    gain = gain - 0.8f;
    if (!(gain >= 3.0f)) gain = 3.0f;
    for (Int k = 1; k <= 10; k++) {
      if (level == kLevelsPerChapter * k + 1) gain = static_cast<float>(kChapterStart[k - 1]);
    }
    if (level == 1) gain = 13.0f;
    MeterGainTable[level] = static_cast<Int>(std::floor(gain));
  }
}

void BuildSpecialIntervalTable() {
  Int interval = 3;
  for (Int level = 1; level <= LastLevel; level++) {
    // Levels 1 to 30 get 3, 31 to 35 get 4, 36 to 40 get 5, 41 to 50 get 6 and 51 to 55 get 7.
    if (level == kLevelsPerChapter * 6 + 1) interval = 4;
    if (level == kLevelsPerChapter * 7 + 1) interval = 5;
    if (level == kLevelsPerChapter * 8 + 1) interval = 6;
    if (level == kLevelsPerChapter * 10 + 1) interval = 7;
    SpecialIntervalTable[level] = interval;
  }
}

Int GetLevelMeterGain(Int level) {
  return MeterGainTable[ClampToLastLevel(level)];
}

Int GetLevelSpecialInterval(Int level) {
  return SpecialIntervalTable[ClampToLastLevel(level)];
}

Int GetLevelTargetSizeMin(Int level) {
  return level >= kLevelsPerChapter * 9 + 1 ? 3 : 2;
}

Int GetLevelTargetSizeMax(Int level) {
  Int size = 2;
  // Levels 21 to 25 fall back to 2 after level 20's 4.
  if (level == 5 || level == 10 || level == 15) size = 3;
  if (level == 20) size = 4;
  if (level >= kLevelsPerChapter * 5 + 1) size = 3;
  if (level >= kLevelsPerChapter * 10 + 1) size = 4;
  return size;
}

void LoadLevelRules(Int level) {
  MeterGain = GetLevelMeterGain(level);
  SpecialInterval = GetLevelSpecialInterval(level);
  TargetSizeMin = GetLevelTargetSizeMin(level);
  TargetSizeMax = GetLevelTargetSizeMax(level);
}
