// The hand that stands in for the mouse pointer on the title and game screens: it follows
// the mouse with a short lag and presses down while the left button is held.
#pragma once

#include "board/board_grids.h"

extern Float MouseHandX;
extern Float MouseHandY;
extern Float MouseHandTargetX;
extern Float MouseHandTargetY;
extern Int MouseHandPressed;
// 0 the hand at rest .. 15 fully pressed.
extern Int MouseHandFrame;

void PressMouseHand();
void ReleaseMouseHand();
// Moves the hand toward (mx, my) and draws it; with showNumber 1 the area number beside it.
void DrawMouseHand(Int mx, Int my, Int showNumber);
// The mouse position as text, for finding places on the screen.
void DrawMouseDebug(Int x, Int y);
