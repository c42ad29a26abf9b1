// The glowing outline around the painted cells once a stroke covers its whole area: it fades
// in after a short hold and fades out when the stroke is taken back or released.
#pragma once

#include "board/board_grids.h"

extern Int OutlineGlowMode;
extern Int OutlineGlowVisible;
extern Int OutlineGlowDelay;

// Hidden, at every level start.
void ResetOutlineGlow();
void ShowOutlineGlow();
void HideOutlineGlow();
void UpdateOutlineGlow();
void DrawOutlineGlow(Int x, Int y);
