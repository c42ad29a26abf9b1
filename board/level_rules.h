// How hard each of the 55 levels is: meter degrees per block of a target hit, target hits
// per special block and the size range of combo targets, copied into globals per level.
#pragma once

#include <cstdint>

using Int = int32_t;

constexpr Int LevelTableSize = 57;

extern Int MeterGainTable[LevelTableSize];
extern Int SpecialIntervalTable[LevelTableSize];

extern Int MeterGain;
extern Int SpecialInterval;
extern Int TargetSizeMin;
extern Int TargetSizeMax;

void BuildLevelTables();
void BuildMeterGainTable();
void BuildSpecialIntervalTable();
Int GetLevelMeterGain(Int level);
Int GetLevelSpecialInterval(Int level);
Int GetLevelTargetSizeMin(Int level);
Int GetLevelTargetSizeMax(Int level);
void LoadLevelRules(Int level);
