/*
 * Measures a same-coloured area with a recursive flood fill, then searches depth first for a walk
 * that covers it from one start cell. FindGroupPath takes the flood's count as its target, clears
 * the per-search state and recurses through PathSearchStep and TryNeighbour, which push and pop
 * cells on the path arrays as the walk advances and backs off.
 */
#include "walk_search.h"

namespace {

struct Flood {
  const PlainBoard& board;
  int32_t colour;
  int32_t size = 0;
  bool mask[kBoardColumns][kBoardRows] = {};

  void Visit(int32_t x, int32_t y) {
    if (mask[x][y] || board.colour[x][y] != colour) return;
    ++size;
    mask[x][y] = true;
    Spread(x, y);
  }

  // The start cell is not marked itself: it is counted when the fill comes back to it.
  void Spread(int32_t x, int32_t y) {
    if (y > 0) Visit(x, y - 1);
    if (x < kBoardColumns - 1) Visit(x + 1, y);
    if (y < kBoardRows - 1) Visit(x, y + 1);
    if (x > 0) Visit(x - 1, y);
  }
};

}  // namespace

int32_t MeasureGroup(const PlainBoard& board, int32_t x, int32_t y) {
  Flood flood{board, board.colour[x][y]};
  flood.Spread(x, y);
  return flood.size;
}

void WalkSearch::FindGroupPath(int32_t x, int32_t y) {
  // A lone block measures 0, but its one-cell walk reaches length 1, so length never equals the
  // target and a lone block is never found.
  target = MeasureGroup(board_, x, y);
  colour = board_.colour[x][y];
  for (auto& column : visited_)
    for (bool& cell : column) cell = false;
  found = false;
  length = 0;
  steps = 0;
  aborted = false;
  PathSearchStep(x, y);
}

void WalkSearch::PathSearchStep(int32_t x, int32_t y) {
  PushSearchCell(x, y);
  ++steps;
  // The step that passes the budget still counts a walk it completes.
  if (steps > step_budget_) aborted = true;
  if (length == target && !found) {
    found = true;
    hint_length = length;
    for (int32_t i = 1; i <= length; ++i) {
      hint_x[i] = path_x[i];
      hint_y[i] = path_y[i];
    }
  }
  visited_[x][y] = true;
  if (y > 0) TryNeighbour(x, y - 1);
  if (x < kBoardColumns - 1) TryNeighbour(x + 1, y);
  if (y < kBoardRows - 1) TryNeighbour(x, y + 1);
  if (x > 0) TryNeighbour(x - 1, y);
}

void WalkSearch::TryNeighbour(int32_t x, int32_t y) {
  if (aborted || found || board_.colour[x][y] != colour || visited_[x][y]) return;
  PathSearchStep(x, y);
  // A found walk is left on the stack as it is; otherwise the cell is unmarked so that other
  // branches can pass through it.
  if (!found) PopSearchCell(x, y);
}

void WalkSearch::PushSearchCell(int32_t x, int32_t y) {
  // Length stops at 80, the board's cell count, so indexes stay below the 90-entry arrays.
  if (length < kBoardColumns * kBoardRows) ++length;
  path_x[length] = x;
  path_y[length] = y;
}

void WalkSearch::PopSearchCell(int32_t x, int32_t y) {
  if (length > 1) --length;
  visited_[x][y] = false;
}
