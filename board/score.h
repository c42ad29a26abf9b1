// Where points enter the score, and the score and level number in the glowing score font.
#pragma once

#include <cstdint>

#include "board/board_grids.h"

using Long = int64_t;

extern Long Score;
extern Long LevelScore;
extern Long DisplayedScore;
extern Long HighScore;
extern Int WobbleClock;

// The 32-bit points widen into both totals.
void AddScore(Int points, Int areaSize);
void DrawScore(Int x, Int y, Long score);
void UpdateScore();
void DrawLevelNumber(Int x, Int y);
