/*
 * Measures areas by flood fill and searches one-stroke walks over one colour grid. A WalkSearch
 * keeps its walk stack, visited marks and counters as members: FindWalk resets them,
 * PathSearchStep and TryNeighbour recurse, pushing on entry and popping at dead ends, and a walk
 * that reaches the target length is copied into the hint path.
 */
#include "board/walk_search.h"

namespace {

struct Spread {
  const IntGrid& colours;
  Int colour;
  IntGrid& mask;
  Int size = 0;

  void Visit(Int x, Int y) {
    if (mask[x][y] != 0 || colours[x][y] != colour) return;
    size++;
    mask[x][y] = 1;
    From(x, y);
  }

  void From(Int x, Int y) {
    if (y > 0) Visit(x, y - 1);
    if (x < BoardColumns - 1) Visit(x + 1, y);
    if (y < BoardRows - 1) Visit(x, y + 1);
    if (x > 0) Visit(x - 1, y);
  }
};

}  // namespace

Int SpreadArea(const IntGrid& colours, Int colour, IntGrid& mask, Int x, Int y) {
  Spread spread{colours, colour, mask};
  spread.From(x, y);
  return spread.size;
}

Int MeasureArea(const IntGrid& colours, Int x, Int y) {
  // A fresh mask is made for each call; on an empty cell the spread measures the empty cells
  // joined to it.
  IntGrid mask = {};
  return SpreadArea(colours, colours[x][y], mask, x, y);
}

void WalkSearch::FindGroupPath(Int x, Int y) {
  FindWalk(x, y, MeasureArea(colours_, x, y));
}

void WalkSearch::FindWalk(Int x, Int y, Int area_size) {
  target = area_size;
  colour = colours_[x][y];
  ClearVisited();
  found = 0;
  length = 0;
  steps = 0;
  aborted = 0;
  PathSearchStep(x, y);
}

void WalkSearch::PathSearchStep(Int x, Int y) {
  PushSearchCell(x, y);
  steps++;
  if (steps > step_budget_) aborted = 1;
  // A lone block measures 0 while the first push makes the length 1, so its walk is never found.
  if (length == target && found == 0) {
    found = 1;
    CopyPathToHint();
  }
  visited[x][y] = 1;
  if (y > 0) TryNeighbour(x, y - 1);
  if (x < BoardColumns - 1) TryNeighbour(x + 1, y);
  if (y < BoardRows - 1) TryNeighbour(x, y + 1);
  if (x > 0) TryNeighbour(x - 1, y);
}

void WalkSearch::TryNeighbour(Int x, Int y) {
  if (aborted != 0 || found != 0 || colours_[x][y] != colour || visited[x][y] != 0) return;
  PathSearchStep(x, y);
  // On success nothing is popped, so the stack keeps the found walk; on a dead end the cell is
  // unmarked so another branch may pass through it.
  if (found == 0) PopSearchCell(x, y);
}

void WalkSearch::PushSearchCell(Int x, Int y) {
  if (length < BoardColumns * BoardRows) length++;
  path_x[length] = x;
  path_y[length] = y;
}

void WalkSearch::PopSearchCell(Int x, Int y) {
  if (length > 1) length--;
  visited[x][y] = 0;
}

void WalkSearch::ClearVisited() {
  for (Int x = 0; x < BoardColumns; x++) {
    for (Int y = 0; y < BoardRows; y++) visited[x][y] = 0;
  }
}

void WalkSearch::CopyPathToHint() {
  hint_length = length;
  for (Int i = 1; i <= length; i++) {
    hint_x[i] = path_x[i];
    hint_y[i] = path_y[i];
  }
}
