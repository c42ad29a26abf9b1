// Where the run stands: the game state, the level being played and the run's total score.
#pragma once

#include <cstdint>

// 2 playing, 3 results, 5 meter full, 7 chapter summary, 8 no more moves, 9 ending.
extern int32_t GameState;
// The level being played, 1 to 55.
extern int32_t CurrentLevel;
// The run's total.
extern int64_t Score;
