#include "board/path_search.h"

#include <string>

#include "board/flood_fill.h"
#include "platform/graphics.h"

int32_t SearchVisited[SearchGridColumns][SearchGridRows];
int32_t SearchPathX[SearchPathCapacity];
int32_t SearchPathY[SearchPathCapacity];
int32_t HintPathX[SearchPathCapacity];
int32_t HintPathY[SearchPathCapacity];

Int SearchTarget = 0;
Int SearchColour = 0;
Int SearchLength = 0;
Int SearchSteps = 0;
Int SearchAborted = 0;
Int SearchFound = 0;
Int HintPathLength = 0;

namespace {

bool MayEnter(Int x, Int y) {
  return SearchAborted == 0 && SearchFound == 0 && CellColour[x][y] == SearchColour &&
         SearchVisited[x][y] == 0;
}

void TryNeighbour(Int x, Int y) {
  if (!MayEnter(x, y)) return;
  PathSearchStep(x, y);
  if (SearchFound == 0) PopSearchCell(x, y);
}

bool Walkable(Int x, Int y) {
  return CellColour[x][y] == SearchColour && SearchVisited[x][y] == 0;
}

}  // namespace

void FindGroupPath(Int x, Int y) {
  SearchTarget = MeasureGroup(x, y);
  SearchColour = CellColour[x][y];
  ClearSearchVisited();
  SearchFound = 0;
  SearchLength = 0;
  SearchSteps = 0;
  SearchAborted = 0;
  PathSearchStep(x, y);
}

// The step over the budget still finishes its own tests, so a walk it completes counts.
void PathSearchStep(Int x, Int y) {
  PushSearchCell(x, y);
  SearchSteps++;
  if (SearchSteps > SearchStepBudget) SearchAborted = 1;
  if (SearchLength == SearchTarget && SearchFound == 0) {
    SearchFound = 1;
    CopySearchPathToHint();
  }
  SearchVisited[x][y] = 1;
  if (y > 0) TryNeighbour(x, y - 1);
  if (x < BoardColumns - 1) TryNeighbour(x + 1, y);
  if (y < BoardRows - 1) TryNeighbour(x, y + 1);
  if (x > 0) TryNeighbour(x - 1, y);
}

void PushSearchCell(Int x, Int y) {
  if (SearchLength < BoardColumns * BoardRows) SearchLength++;
  SearchPathX[SearchLength] = x;
  SearchPathY[SearchLength] = y;
}

void PopSearchCell(Int x, Int y) {
  if (SearchLength > 1) SearchLength--;
  SearchVisited[x][y] = 0;
}

void ClearSearchVisited() {
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) SearchVisited[x][y] = 0;
  }
}

void CopySearchPathToHint() {
  HintPathLength = SearchLength;
  for (Int i = 1; i <= SearchLength; i++) {
    HintPathX[i] = SearchPathX[i];
    HintPathY[i] = SearchPathY[i];
  }
}

Int GetHintPathLength() {
  return HintPathLength;
}

Int GetHintStartX() {
  return HintPathX[1];
}

Int GetHintStartY() {
  return HintPathY[1];
}

Int GetHintStartColour() {
  return CellColour[HintPathX[1]][HintPathY[1]];
}

void PathSearchStepNoLimit(Int x, Int y) {
  PushSearchCell(x, y);
  if (SearchLength == SearchTarget) {
    SearchFound = 1;
    CopySearchPathToHint();
  }
  SearchVisited[x][y] = 1;
  const Int nx[4] = {x, x + 1, x, x - 1};
  const Int ny[4] = {y - 1, y, y + 1, y};
  const bool onBoard[4] = {y > 0, x < BoardColumns - 1, y<BoardRows - 1, x> 0};
  for (Int i = 0; i < 4; i++) {
    if (!onBoard[i] || !Walkable(nx[i], ny[i])) continue;
    PathSearchStep(nx[i], ny[i]);
    PopSearchCell(nx[i], ny[i]);
  }
}

void DrawSearchDebug() {
  SetBlendMode(kBlendAlpha);
  SetAlpha(1);
  SetScale(1, 1);
  SetRotation(0);
  DrawText("size " + std::to_string(SearchTarget), 0, 0);
  DrawText("color " + std::to_string(SearchColour), 0, 20);
  if (SearchFound == 1) DrawText("Path found.  " + std::to_string(SearchTarget), 0, 80);
}
