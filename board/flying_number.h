// A block with a number beside it that rises slowly and fades; nothing in the game shows it.
#pragma once

#include "board/board_grids.h"

extern Int FlyingActive;
extern Int FlyingColour;
extern Int FlyingValue;
extern Float FlyingX;
extern Float FlyingY;
extern Float FlyingSpeed;
extern Float FlyingAlpha;
extern Int FlyingAge;

void StartFlyingNumber(Int x, Int y, Int colour, Int value);
// Draws and moves it on one frame; it ends after 400 frames.
void DrawFlyingNumber();
