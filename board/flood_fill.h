// Same-coloured areas: blocks joined edge to edge, found by a depth-first fill that marks
// GroupMask. A lone block measures 0, an area of n >= 2 blocks measures n.
#pragma once

#include "board/board_grids.h"

extern Int GroupSize;
extern Int GroupColour;

Int MeasureGroup(Int x, Int y);
void FloodGroup(Int x, Int y);
// Starts the area's press flash (animation kind 2) on every block of the area at (x, y).
void HighlightGroup(Int x, Int y);
