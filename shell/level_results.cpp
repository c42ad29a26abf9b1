#include "shell/level_results.h"

#include "board/score.h"
#include "shell/level_stats.h"

Int LevelClearedTimer = 0;

// The tally, its texts and the fireworks are not built yet: the screen only counts its frames
// and the bonus still joins the total when the level is left.
void BeginLevelResults() {}

int64_t ComputeLevelBonus() {
  const int64_t largestScore = StatLargestScore;
  const int64_t blocks = StatBlocksExploded;
  return largestScore + largestScore * StatLargestArea + 100 * blocks +
         static_cast<int64_t>(StatLongestCombo) * 100 * blocks;
}

void AddLevelBonusToTotal() {
  Score += ComputeLevelBonus();
}

void UpdateResultsFireworks() {
  LevelClearedTimer++;
}
