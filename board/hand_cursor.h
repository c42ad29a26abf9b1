// The hand that stands in for the mouse pointer, pressed while the left button is held.
#pragma once

#include "board/board_grids.h"

extern Int MouseHandPressed;

void PressMouseHand();
void ReleaseMouseHand();
void DrawMouseHand(Int mx, Int my, Int showNumber);
