// Which block pictures and which arena frame the board shows for a level, and the board's
// translucent back layer.
#pragma once

#include "board/board_grids.h"

struct TImage;

// Points the ten current block pictures at Set1, Set2 or Set3 by level number.
void SelectBlockSet(Int level);
// Clamps n to 1..7 and shows that arena frame.
void SelectArenaFrame(Int n);
void DrawArenaBackLayer(Float x, Float y, Float alpha);

// The current plain or special block picture of colour 1..5; null for any other colour.
TImage* PlainBlockImage(Int colour);
TImage* SpecialBlockImage(Int colour);
