// Puts the 80 blocks on the screen once per game-screen frame, with their ripple, fall offset,
// animation frame and painted mark, then moves the animations on by one frame.
#pragma once

#include "board/board_grids.h"

void DrawBoard(Float x, Float y, Float alpha);
