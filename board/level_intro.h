// The level's introduction: a short countdown at level start that ends in the level text
// sprite and the level-number popup.
#pragma once

#include "board/board_grids.h"

extern Int LevelIntroTimer;
extern Int LevelIntroNumber;

void StartLevelIntro(Int level);
void UpdateLevelIntro();
