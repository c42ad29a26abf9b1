// The level's introduction: a countdown from each level start that ends in the level word
// and the level's number floating over the board.
#pragma once

#include "board/board_grids.h"

extern Int LevelIntroTimer;
extern Int LevelIntroNumber;

// Re-arms the intro; it shows 140 game-screen frames later.
void StartLevelIntro(Int level);
void UpdateLevelIntro();
