/*
 * Wraps the game's single WalkSearch over CellColour in free functions and reference aliases, so
 * other code reads and writes the search state through these global names. FindGroupPath sizes the
 * area with MeasureGroup and asks the search for a walk of exactly that many cells; the hint
 * getters then read the walk kept from the last success.
 */
#include "board/path_search.h"

#include <string>

#include "board/flood_fill.h"
#include "platform/graphics.h"

WalkSearch BoardSearch(CellColour);
Int (&SearchVisited)[SearchGridColumns][SearchGridRows] = BoardSearch.visited;
Int (&SearchPathX)[SearchPathCapacity] = BoardSearch.path_x;
Int (&SearchPathY)[SearchPathCapacity] = BoardSearch.path_y;
Int (&HintPathX)[SearchPathCapacity] = BoardSearch.hint_x;
Int (&HintPathY)[SearchPathCapacity] = BoardSearch.hint_y;

Int& SearchTarget = BoardSearch.target;
Int& SearchColour = BoardSearch.colour;
Int& SearchLength = BoardSearch.length;
Int& SearchSteps = BoardSearch.steps;
Int& SearchAborted = BoardSearch.aborted;
Int& SearchFound = BoardSearch.found;
Int& HintPathLength = BoardSearch.hint_length;

namespace {

// No bounds check: callers test onBoard before calling it.
bool Walkable(Int x, Int y) {
  return CellColour[x][y] == SearchColour && SearchVisited[x][y] == 0;
}

}  // namespace

// The area is measured by the game's own fill, which leaves GroupMask as the game expects.
void FindGroupPath(Int x, Int y) {
  BoardSearch.FindWalk(x, y, MeasureGroup(x, y));
}

void PathSearchStep(Int x, Int y) {
  BoardSearch.PathSearchStep(x, y);
}

void PushSearchCell(Int x, Int y) {
  BoardSearch.PushSearchCell(x, y);
}

void PopSearchCell(Int x, Int y) {
  BoardSearch.PopSearchCell(x, y);
}

void ClearSearchVisited() {
  BoardSearch.ClearVisited();
}

void CopySearchPathToHint() {
  BoardSearch.CopyPathToHint();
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

// Reads the board at call time, so it matches the hint only while the board is unchanged since the
// search.
Int GetHintStartColour() {
  return CellColour[HintPathX[1]][HintPathY[1]];
}

void PathSearchStepNoLimit(Int x, Int y) {
  PushSearchCell(x, y);
  // A complete walk is copied at once, so the hint keeps the last one met rather than the first.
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
    // Only this top step ignores the budget: the recursion goes through the budgeted
    // PathSearchStep.
    PathSearchStep(nx[i], ny[i]);
    PopSearchCell(nx[i], ny[i]);
  }
}

void DrawSearchDebug() {
  SetBlendMode(kBlendAlpha);
  SetAlpha(1);
  SetScale(1, 1);
  SetRotation(0);
  // Lines sit 0, 20 and 80 pixels down.
  DrawText("size " + std::to_string(SearchTarget), 0, 0);
  DrawText("color " + std::to_string(SearchColour), 0, 20);
  if (SearchFound == 1) DrawText("Path found.  " + std::to_string(SearchTarget), 0, 80);
}
