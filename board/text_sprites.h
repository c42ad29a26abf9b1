// Word pictures that grow and fade over the board ("EXCELLENT", "BONUS", the rectangle
// mark ...), in a pool of thirty slots.
#pragma once

#include "board/board_grids.h"

// Takes the first free slot; with none free the request is dropped.
void SpawnFloater(Int kind, Int x, Int y, Int life, Float grow, Int delay);
void UpdateFloaters();
void DrawFloaters();
