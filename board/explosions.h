// The block explosions of a clear: every removed block explodes in its cell, one after
// another along the stroke, each with a spark burst and a block sound.
#pragma once

#include "board/board_grids.h"

void ClearExplosions();
void StartExplosions();
void UpdateExplosions();
void DrawExplosions(Int x, Int y);
