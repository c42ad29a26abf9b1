#include "board/flood_fill.h"

#include "board/cell_anim.h"

Int GroupSize = 0;
Int GroupColour = 0;

namespace {

void VisitNeighbour(Int x, Int y) {
  if (GroupMask[x][y] != 0 || CellColour[x][y] != GroupColour) return;
  GroupSize++;
  GroupMask[x][y] = 1;
  FloodGroup(x, y);
}

void FillFrom(Int x, Int y) {
  GroupSize = 0;
  GroupColour = CellColour[x][y];
  ClearGroupMask();
  FloodGroup(x, y);
}

}  // namespace

// The start cell is only counted when the fill comes back to it from a neighbour, which is
// why a lone block gives 0.
void FloodGroup(Int x, Int y) {
  if (y > 0) VisitNeighbour(x, y - 1);
  if (x < BoardColumns - 1) VisitNeighbour(x + 1, y);
  if (y < BoardRows - 1) VisitNeighbour(x, y + 1);
  if (x > 0) VisitNeighbour(x - 1, y);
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
