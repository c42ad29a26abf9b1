// The ending after level 55, which takes over the screen once the white fade is full.
#pragma once

#include <cstdint>

#include "fx/game_string.h"

extern int32_t EndingActive;

// Starts the ending after the last level; the game screen is in its state 9 from then on.
void StartEnding(const String& name, int64_t score, int32_t newHigh);
// The ending is no longer drawn.
void ResetEnding();
void UpdateEnding();
