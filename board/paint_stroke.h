// The player's input on the board: a press starts a stroke on an area of two or more blocks,
// moving paints the area cell by cell (or takes the last step back), and the release of a
// stroke that covers its whole area clears and scores it.
#pragma once

#include "board/board_grids.h"
#include "fx/stroke_trail.h"

extern Int PaintActive;
extern Int PaintColour;
extern Int PaintAreaSize;
extern Int StrokeCellX;
extern Int StrokeCellY;
extern Int PrevStrokeCellX;
extern Int PrevStrokeCellY;
extern Int LastAreaSize;
extern Int StrokePathLength;

constexpr Int StrokePathLimit = 80;

// Once per playing frame, before UpdateCursorCell: it works with the previous frame's cursor.
void UpdatePaintStroke();
Int CountPainted();
// Removes every painted block into CellRemoved and BurstColour; returns how many.
Int RemovePaintedBlocks();
// Gravity with the given fall delay, refill, and the painted and removed marks cleared.
void SettleBoard(Int fallDelay);

// The stroke path for the trail, which runs 24 pixels into each cell on both axes.
TrailPath StrokeTrailPath();
void ClearStrokePath();
void PushStrokeCell(Int x, Int y);
void PopStrokeCell();

void CelebrateAreaOfSix(Int x, Int y);
void CelebrateBigArea(Int x, Int y);

// The stroke path as text in the top-left corner.
void DrawStrokePathDebug();
