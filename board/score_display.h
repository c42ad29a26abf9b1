// The numbers in the glowing score font: the game score with its separators, plain numbers
// (the level, a target's size), the high score under its caption, and the flying number.
#pragma once

#include "board/score.h"

// The swirl when one runs, then the score with "," between groups of three.
void DrawScore(Int x, Int y, Long score);
// Plain digits, their own pulsing alpha times alpha; the first digit at x + 24.
void DrawNumber(Int x, Int y, Long value, Float alpha);
void DrawLevelNumber(Int x, Int y);
// The caption stays at its own place whatever the position.
void DrawHighScore(Float x, Float y);
