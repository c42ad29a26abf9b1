// The one-stroke walk search over a plain grid of colours, shared by the game (hints and the
// move scan) and by the level generator's check: from a start block a depth-first walk through
// its same-coloured area, up, right, down, left, entering each block once, until every block is
// covered or the budget of search steps is spent. It reads and writes nothing but its arguments.
#pragma once

#include "board/board_size.h"

// The visited marks and the paths are sized with room to spare.
constexpr Int SearchGridColumns = 18;
constexpr Int SearchGridRows = 20;
constexpr Int SearchPathCapacity = 90;
constexpr Int SearchStepBudget = 10000;

// A level's colours as a value; 0 is an empty cell.
struct PlainBoard {
  IntGrid colour = {};
};

// Marks in mask, and counts, the blocks of `colour` joined edge to edge to (x, y) that mask
// does not hold yet. (x, y) itself is only counted when the spread comes back to it, which is
// why a lone block adds 0.
Int SpreadArea(const IntGrid& colours, Int colour, IntGrid& mask, Int x, Int y);

// The size of the area holding (x, y): n for an area of n >= 2 blocks, 0 for a lone block.
Int MeasureArea(const IntGrid& colours, Int x, Int y);

class WalkSearch {
 public:
  constexpr explicit WalkSearch(const IntGrid& colours, Int step_budget = SearchStepBudget)
      : colours_(colours), step_budget_(step_budget) {}
  constexpr explicit WalkSearch(const PlainBoard& board, Int step_budget = SearchStepBudget)
      : WalkSearch(board.colour, step_budget) {}

  // Tries to walk the whole area of (x, y) starting at (x, y).
  void FindGroupPath(Int x, Int y);
  // The same with the area's size already measured. Sets found; a found walk is copied into
  // the hint path, which otherwise keeps the walk copied last.
  void FindWalk(Int x, Int y, Int area_size);

  // One step onto (x, y) and on through its neighbours. The step over the budget still
  // finishes its own tests, so a walk it completes counts.
  void PathSearchStep(Int x, Int y);
  void PushSearchCell(Int x, Int y);
  void PopSearchCell(Int x, Int y);
  void ClearVisited();
  void CopyPathToHint();

  // The walk stack and the hint path use entries 1..length; entry 0 is never used. aborted and
  // found are 0 or 1.
  Int target = 0;
  Int colour = 0;
  Int length = 0;
  Int steps = 0;
  Int aborted = 0;
  Int found = 0;
  Int hint_length = 0;
  Int visited[SearchGridColumns][SearchGridRows] = {};
  Int path_x[SearchPathCapacity] = {};
  Int path_y[SearchPathCapacity] = {};
  Int hint_x[SearchPathCapacity] = {};
  Int hint_y[SearchPathCapacity] = {};

 private:
  void TryNeighbour(Int x, Int y);

  const IntGrid& colours_;
  Int step_budget_;
};
