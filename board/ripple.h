// The ripple after a big clear: from a centre cell it reaches each cell after a delay by
// distance, pushes the block outward and makes it pulse, then dies away.
#pragma once

#include "board/board_grids.h"

extern Float WaveFade;
extern Float WavePulsePhase;
extern Float WavePulse;
extern Float WaveSpeed;

void StartWave(Int cx, Int cy, Float speed, Int hold, Float amp);
// The board-wide step, once per drawn board frame between drawing and animating the cells.
void AdvanceWavePulse();
// One frame of the cell's own ripple timing and phase.
void AdvanceCellWave(Int x, Int y);
