/*
 * Measures and highlights same-coloured areas. FillFrom resets GroupSize and GroupMask and takes
 * the start cell's colour, then FloodGroup adds whatever SpreadArea marks. MeasureGroup and
 * HighlightGroup both read the mask that FillFrom leaves behind.
 */
#include "board/flood_fill.h"

#include "board/cell_anim.h"
#include "board/walk_search.h"

Int GroupSize = 0;
Int GroupColour = 0;

namespace {

void FillFrom(Int x, Int y) {
  GroupSize = 0;
  GroupColour = CellColour[x][y];
  ClearGroupMask();
  FloodGroup(x, y);
}

}  // namespace

void FloodGroup(Int x, Int y) {
  GroupSize += SpreadArea(CellColour, GroupColour, GroupMask, x, y);
}

Int MeasureGroup(Int x, Int y) {
  FillFrom(x, y);
  return GroupSize;
}

void HighlightGroup(Int x, Int y) {
  FillFrom(x, y);
  for (Int row = 0; row < BoardRows; row++) {
    for (Int column = 0; column < BoardColumns; column++) {
      if (GroupMask[column][row] == 1) SetCellAnim(column, row, 2);
    }
  }
}
