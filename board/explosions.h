// The block explosions of a clear: every removed block flashes in its cell, one after another
// along the stroke from its last cell back to its first, each with a spark burst in the
// block's colour and a block sound. The flashes stay in their cells while new blocks fall in.
#pragma once

#include "board/board_grids.h"

void ClearExplosions();
// An explosion on every cell the clear emptied, then the waits along the stroke.
void StartExplosions();
// The j-th cell from the stroke's end waits j x max(8, 14 - j) frames.
void StaggerExplosionsAlongPath();
void UpdateExplosions();
// Every explosion, also those still waiting, the board's top-left at (x, y).
void DrawExplosions(Int x, Int y);
