// Whether an area can be painted in one stroke from a given block: a depth-first walk through
// the area that enters each block once, tried in the order up, right, down, left, within a
// budget of search steps. The last complete walk found is kept as the hint path.
#pragma once

#include "board/board_grids.h"
#include "board/walk_search.h"

// The game's one search over CellColour; the names below are views of its state.
extern WalkSearch BoardSearch;
extern Int (&SearchVisited)[SearchGridColumns][SearchGridRows];
extern Int (&SearchPathX)[SearchPathCapacity];
extern Int (&SearchPathY)[SearchPathCapacity];
extern Int (&HintPathX)[SearchPathCapacity];
extern Int (&HintPathY)[SearchPathCapacity];

extern Int& SearchTarget;
extern Int& SearchColour;
extern Int& SearchLength;
extern Int& SearchSteps;
extern Int& SearchAborted;
extern Int& SearchFound;
extern Int& HintPathLength;

// Sets SearchFound, and when found the hint path (entries 1..HintPathLength, start first).
void FindGroupPath(Int x, Int y);
void PathSearchStep(Int x, Int y);
void PushSearchCell(Int x, Int y);
void PopSearchCell(Int x, Int y);
void ClearSearchVisited();
void CopySearchPathToHint();

Int GetHintPathLength();
Int GetHintStartX();
Int GetHintStartY();
Int GetHintStartColour();

// A step without the budget that records every complete walk it meets; nothing calls it.
void PathSearchStepNoLimit(Int x, Int y);
// The search's figures as text in the top-left corner.
void DrawSearchDebug();
