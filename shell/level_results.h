// The results screen after a won level: the level bonus from the level's statistics, counted
// up one statistic after another over the level score, with fireworks behind.
#pragma once

#include <cstdint>

using Int = int32_t;
using Long = int64_t;

// Frames since the level was cleared; the click that leaves counts only above 100.
extern Int LevelClearedTimer;
// Frames of the tally since the results began.
extern Int ResultsTimer;
// The statistic being counted: 0 none yet, 1 largest score, 2 largest area, 3 blocks
// exploded, 4 longest combo.
extern Int ResultsPhase;
// Counts 3, 2, 1 between ticks; carried from one results screen to the next.
extern Int ResultsTickDivider;
extern Long TallyValue;
extern Long TallyTarget;
extern Long TallyStep;
// The bonus counted so far, shown inside the level score.
extern Long TallyBonus;
// The level score when the results began.
extern Long ResultsBaseScore;
// What the earlier phases counted, kept for the factor lines of the later ones.
extern Long TallyScoreFactor;
extern Long TallyAreaProduct;
extern Long TallyBlocksProduct;
// Frames to the next firework; carried from one results screen to the next.
extern Int FireworkTimer;

// Starts the tally and records the level's final score for the signed-in profile.
void BeginLevelResults();
// Largest score, plus it times the largest area, plus 100 per block exploded, plus that
// times the longest combo.
Long ComputeLevelBonus();
void AddLevelBonusToTotal();
// One frame of the results screen: its timer, a firework now and then, and the tally.
void UpdateResultsFireworks();
// Starts each phase on time, ticks the tally and draws the current phase's texts.
void DrawLevelResults();
// The tally's frame: a tick every third frame of a phase, with a note while it counts.
void UpdateResultsTally();
// Every level statistic back to 0 at a level start, and the tally with them.
void ResetLevelStats();
