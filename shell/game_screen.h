// The game screen: one level after another until the player leaves for the title screen.
#pragma once

#include <cstdint>

// 1 ends the game screen and returns to the main loop.
extern int32_t LeaveGame;
// 1 while the board and everything over it are shown.
extern int32_t PlayfieldMode;
// 1 while the "SAVE AND EXIT?" question is open.
extern int32_t ExitDialogOpen;

// Runs the game screen from the start of CurrentLevel until LeaveGame is 1.
void PlayGame();
