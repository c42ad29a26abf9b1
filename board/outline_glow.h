// The glowing outline around the painted cells once a stroke covers its whole area: it fades
// in after a short hold, flickers, and fades out when the stroke is taken back or released.
// Also a small tracer that walks the outline's points from the first painted cell.
#pragma once

#include "board/board_grids.h"

extern Int OutlineGlowVisible;
// 0 steady, 1 fading in, 2 fading out.
extern Int OutlineGlowMode;
extern Float OutlineGlowAlpha;
extern Int OutlineGlowDelay;
extern Float OutlineGlowPhase1;
extern Float OutlineGlowPhase2;

// Points recorded by the tracer in OutlineX, OutlineY and OutlineCode; at most 80.
extern Int OutlineCount;

// Hidden, at every level start.
void ResetOutlineGlow();
void ShowOutlineGlow();
void HideOutlineGlow();
void UpdateOutlineGlow();
// The edge and corner pieces round every painted cell, the board's top-left at (x, y).
void DrawOutlineGlow(Int x, Int y);

// 1 for a painted cell on the board; anything off the board is not painted.
Int IsPainted(Int x, Int y);
// Which diagonal neighbour is painted, first of up-left 1, up-right 2, down-right 3,
// down-left 4; 0 for none.
Int PaintedDiagonal(Int x, Int y);
void AddOutlinePoint(Int x, Int y, Int code);
void TraceOutline(Int x, Int y);
void TraceFirstOutline();
