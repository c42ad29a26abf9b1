// Where points enter the score: the game's total and the level's points, the displayed score
// that climbs toward the total, the high score, and the swirl a big clear starts behind them.
#pragma once

#include <cstdint>

#include "board/board_grids.h"

using Long = int64_t;

extern Long Score;
extern Long LevelScore;
extern Long DisplayedScore;
extern Long HighScore;

// The rock and the pulse of every number in the score font.
extern Int WobbleClock;
extern Float DigitAlphaPhase;

extern Int ScoreTwirlActive;
extern Float ScoreTwirlRotation;
extern Float ScoreTwirlSpin;
extern Float ScoreTwirlAlpha;
extern Int ScoreTwirlFading;
extern Float ScoreTwirlScale;
extern Float ScoreTwirlGrow;
extern Int ScoreTwirlAge;
extern Float ScoreTwirlMaxScale;

// The 32-bit points widen into both totals, which stop at the ends of the 64-bit range; an
// area of five or more starts the swirl over.
void AddScore(Int points, Int areaSize);
// Once per frame: the digit clocks, the displayed score's climb and the swirl's life.
void UpdateScore();
