// The ring meter left of the board, the level's goal: target hits fill it by degrees and a
// full circle of 360 wins the level.
#pragma once

#include "board/board_grids.h"

extern Int MeterTarget;
extern Float MeterDisplay;

void FillMeter(Int areaSize);
void UpdateMeter();
void DrawMeter(Float x, Float y, Float value);
