#include "level_design.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "level_check.h"

namespace {

constexpr int32_t kColourCount = 5;

struct ChapterPlan {
  int32_t strokes;       // areas placed to be painted in one stroke
  int32_t longest;       // blocks in the longest of them
  int32_t decoys;        // areas placed that no stroke can cover
  int32_t decoy_shapes;  // how many of the decoy shapes below the chapter draws from
};

constexpr ChapterPlan kChapterPlans[11] = {
    {15, 6, 0, 1}, {14, 6, 1, 2}, {13, 6, 2, 3}, {12, 5, 2, 4}, {10, 5, 3, 5}, {9, 5, 3, 6},
    {8, 4, 4, 7},  {7, 4, 4, 7},  {6, 4, 5, 7},  {5, 3, 5, 7},  {4, 3, 6, 7},
};

struct Cell {
  int32_t x;
  int32_t y;
};

// Each is a tree with three or more ends, or a square with two tails: no walk covers it.
const std::vector<std::vector<Cell>> kDecoyShapes = {
    {{0, 0}, {1, 0}, {2, 0}, {1, 1}},                          // T
    {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}},                  // cross
    {{0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}},                  // Y
    {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}},                  // long-stem T
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {0, 2}},          // square with two tails
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 1}},          // bar with a knob
    {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 0}, {2, 1}, {2, 2}},  // H
};

// splitmix64: a small generator whose sequence is the same on every machine.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  // A whole number from 0 to count - 1.
  int32_t Below(int32_t count) {
    return static_cast<int32_t>(Next() % static_cast<uint64_t>(count));
  }

 private:
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  uint64_t state_;
};

constexpr Cell kSteps[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

bool OnBoard(int32_t x, int32_t y) {
  return x >= 0 && x < BoardColumns && y >= 0 && y < BoardRows;
}

class BoardBuilder {
 public:
  explicit BoardBuilder(uint64_t seed) : random_(seed) {}

  // A random snake of up to length blocks; a walk along it paints it. False when it could not
  // get two blocks long.
  bool PlaceSnake(int32_t length) {
    for (int32_t attempt = 0; attempt < 40; ++attempt) {
      ++piece_;
      const int32_t colour = 1 + random_.Below(kColourCount);
      Cell at{random_.Below(BoardColumns), random_.Below(BoardRows)};
      if (!Fits(at, colour)) continue;
      Set(at, colour);
      int32_t placed = 1;
      while (placed < length) {
        std::vector<Cell> next;
        for (const Cell& step : kSteps) {
          const Cell cell{at.x + step.x, at.y + step.y};
          if (OnBoard(cell.x, cell.y) && Fits(cell, colour)) next.push_back(cell);
        }
        if (next.empty()) break;
        at = next[random_.Below(static_cast<int32_t>(next.size()))];
        Set(at, colour);
        ++placed;
      }
      if (placed >= 2) return true;
      Set(at, 0);
    }
    return false;
  }

  // One of the first shape_count decoy shapes, turned and mirrored at random.
  bool PlaceDecoy(int32_t shape_count) {
    for (int32_t attempt = 0; attempt < 40; ++attempt) {
      ++piece_;
      const int32_t colour = 1 + random_.Below(kColourCount);
      const int32_t turn = random_.Below(4);
      const bool mirror = random_.Below(2) == 1;
      const Cell origin{random_.Below(BoardColumns), random_.Below(BoardRows)};
      std::vector<Cell> cells;
      for (Cell cell : kDecoyShapes[random_.Below(shape_count)]) {
        if (mirror) cell.x = -cell.x;
        for (int32_t i = 0; i < turn; ++i) cell = {-cell.y, cell.x};
        cells.push_back({origin.x + cell.x, origin.y + cell.y});
      }
      bool fits = true;
      for (const Cell& cell : cells) fits = fits && OnBoard(cell.x, cell.y) && Fits(cell, colour);
      if (!fits) continue;
      for (const Cell& cell : cells) Set(cell, colour);
      return true;
    }
    return false;
  }

  // Every empty cell gets a colour that none of its neighbours has, so it stays a single block;
  // of those colours, one of the less used ones, so that no colour runs short on the board.
  void FillSingles() {
    int32_t used[kColourCount + 1] = {};
    for (const auto& column : board_.colour)
      for (int32_t colour : column) ++used[colour];
    for (int32_t y = 0; y < BoardRows; ++y)
      for (int32_t x = 0; x < BoardColumns; ++x) {
        if (board_.colour[x][y] != 0) continue;
        ++piece_;
        int32_t fewest = BoardColumns * BoardRows;
        for (int32_t colour = 1; colour <= kColourCount; ++colour)
          if (!Touches({x, y}, colour) && used[colour] < fewest) fewest = used[colour];
        int32_t choices[kColourCount];
        int32_t count = 0;
        for (int32_t colour = 1; colour <= kColourCount; ++colour)
          if (!Touches({x, y}, colour) && used[colour] <= fewest + 2) choices[count++] = colour;
        const int32_t colour = choices[random_.Below(count)];
        board_.colour[x][y] = colour;
        ++used[colour];
      }
  }

  const PlainBoard& Board() const { return board_; }

 private:
  // The cell is empty and joins no other piece of this colour.
  bool Fits(Cell cell, int32_t colour) const {
    return board_.colour[cell.x][cell.y] == 0 && !Touches(cell, colour);
  }

  // A neighbour of another piece has this colour.
  bool Touches(Cell cell, int32_t colour) const {
    for (const Cell& step : kSteps) {
      const Cell next{cell.x + step.x, cell.y + step.y};
      if (OnBoard(next.x, next.y) && board_.colour[next.x][next.y] == colour &&
          owner_[next.x][next.y] != piece_)
        return true;
    }
    return false;
  }

  // Places a block of the current piece, or empties the cell again with colour 0.
  void Set(Cell cell, int32_t colour) {
    board_.colour[cell.x][cell.y] = colour;
    owner_[cell.x][cell.y] = colour == 0 ? 0 : piece_;
  }

  PlainBoard board_;
  int32_t owner_[BoardColumns][BoardRows] = {};  // the piece each block belongs to
  int32_t piece_ = 0;                            // the piece being placed
  Random random_;
};

}  // namespace

PlainBoard DesignLevel(int32_t level) {
  const int32_t chapter = (level - 1) / kLevelsPerChapter;
  const int32_t step = (level - 1) % kLevelsPerChapter;
  const ChapterPlan& plan = kChapterPlans[chapter];
  // The last two levels of a chapter have one stroke fewer than its first three.
  const int32_t strokes = plan.strokes - (step >= 3 ? 1 : 0);
  for (uint64_t attempt = 0; attempt < 100; ++attempt) {
    BoardBuilder builder(static_cast<uint64_t>(level) * 1000 + attempt);
    Random sizes(static_cast<uint64_t>(level) * 7919 + attempt);
    for (int32_t i = 0; i < plan.decoys; ++i) builder.PlaceDecoy(plan.decoy_shapes);
    for (int32_t i = 0; i < strokes; ++i) builder.PlaceSnake(2 + sizes.Below(plan.longest - 1));
    builder.FillSingles();
    if (SurveyAreas(builder.Board()).walkable_areas >= strokes) return builder.Board();
  }
  throw std::runtime_error("level " + std::to_string(level) + ": no board fits its chapter plan");
}
