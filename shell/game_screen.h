// The game screen: one pass per frame that draws the backdrop and the board, feeds the board
// the player's input, runs the step of the current game state, the exit question and the
// buttons, and presents the frame, until the game screen is left.
#pragma once

#include <cstdint>

using Int = int32_t;

extern Int LeaveGame;
// 1: the backdrop, the board and its effects are updated and drawn; 2: the ending has the screen.
extern Int PlayfieldMode;
extern Int ExitDialogOpen;
extern Int EditorActive;

void PlayGame();
