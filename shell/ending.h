// The ending after level 55, which takes over the screen once the white fade is full.
#pragma once

#include <cstdint>

#include "fx/game_string.h"

extern int32_t EndingActive;

void StartEnding(const String& name, int64_t score, int32_t newHigh);
void UpdateEnding();
