// Special blocks: clearing an area that holds one blows up the whole board, and in the bonus
// after a won level each special block still standing pays out with its own burst of effects.
#pragma once

#include "board/board_grids.h"

// After a clear's blocks were removed: 80 when a removed block was special and every cell of
// the board went with it, else 0.
Int DetonateSpecialBlocks();
// Every block of the board explodes and the board settles; nothing calls it.
void ExplodeWholeBoard();
// Pays one special block; the block stays where it is.
void PaySpecialBlockBonus(Int x, Int y, Int points);
