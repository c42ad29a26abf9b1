#include "board/level_rules.h"

Int MeterGainTable[LevelTableSize];
Int SpecialIntervalTable[LevelTableSize];

Int MeterGain;
Int SpecialInterval;
Int TargetSizeMin;
Int TargetSizeMax;

// The per-level values are not worked out yet: both tables keep the zeros they were
// created with.
void BuildLevelTables() {}
