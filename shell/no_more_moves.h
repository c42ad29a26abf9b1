// The early end of a level when no area can be painted in one stroke: "NO MORE MOVES", the
// new high score if the total reached it, and after 100 frames the offer to try again.
#pragma once

#include <cstdint>

using Int = int32_t;

extern Int NoMovesTimer;

void EnterNoMoreMoves();
// Each frame of the screen; Yes restarts the level with a total of 0, No leaves for the title.
void UpdateNoMoreMoves();
