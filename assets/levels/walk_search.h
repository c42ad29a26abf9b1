// The one-stroke walk search the move scan runs, on a plain board: from a start cell it walks
// depth first through the start cell's area (up, right, down, left), never entering a block
// twice, until every block is covered or its budget of search steps is spent.
#pragma once

#include <cstdint>

constexpr int32_t kBoardColumns = 8;
constexpr int32_t kBoardRows = 10;

// The colours of the board's cells, indexed [column][row]; 0 is an empty cell.
struct PlainBoard {
  int32_t colour[kBoardColumns][kBoardRows] = {};
};

// Size of the same-coloured area (edge neighbours) holding (x, y), counted as the game's flood
// fill counts it: an area of n >= 2 blocks measures n, a block without a same-coloured
// neighbour measures 0.
int32_t MeasureGroup(const PlainBoard& board, int32_t x, int32_t y);

class WalkSearch {
 public:
  static constexpr int32_t kStepBudget = 10000;

  explicit WalkSearch(const PlainBoard& board, int32_t step_budget = kStepBudget)
      : board_(board), step_budget_(step_budget) {}

  // Tries to walk the whole area of (x, y) starting at (x, y). Sets found; a found walk is
  // copied into the hint path, which otherwise keeps the walk copied last.
  void FindGroupPath(int32_t x, int32_t y);

  // The walk stack and the hint path use entries 1..length; entry 0 is never used.
  int32_t target = 0;
  int32_t colour = 0;
  int32_t path_x[90] = {};
  int32_t path_y[90] = {};
  int32_t length = 0;
  int32_t steps = 0;
  bool aborted = false;
  bool found = false;
  int32_t hint_length = 0;
  int32_t hint_x[90] = {};
  int32_t hint_y[90] = {};

 private:
  void PathSearchStep(int32_t x, int32_t y);
  void TryNeighbour(int32_t x, int32_t y);
  void PushSearchCell(int32_t x, int32_t y);
  void PopSearchCell(int32_t x, int32_t y);

  const PlainBoard& board_;
  int32_t step_budget_;
  bool visited_[kBoardColumns][kBoardRows] = {};
};
