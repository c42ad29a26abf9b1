// The board's fade and sway as a whole: fading in with a dying sway at level start, fading
// out with a growing sway when the level is cleared.
#pragma once

#include "board/board_grids.h"

extern Int BoardFadeMode;
extern Float BoardAlpha;
extern Float ShakeMode;
extern Float ShakeAmp;
extern Float ShakePhaseX;
extern Float ShakePhaseY;
extern Float ShakeX;
extern Float ShakeY;

void UpdateScreenFx();
// Kind 1 at level start, kind 2 when the level is cleared; other kinds do nothing.
void StartScreenFx(Int kind);
