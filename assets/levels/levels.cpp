// Writes the 55 level files: level 1's board as drawn, the others designed, each checked to
// hold a move before it is written.
#include <string>
#include <vector>

#include "generators.h"
#include "level_check.h"
#include "level_design.h"

namespace {

// Level 1, row by row from the top, columns left to right.
constexpr int32_t kLevelOne[BoardRows][BoardColumns] = {
    {3, 2, 2, 1, 4, 3, 2, 4}, {4, 1, 3, 5, 2, 2, 5, 3}, {3, 4, 4, 3, 3, 3, 2, 2},
    {3, 5, 4, 3, 5, 1, 2, 2}, {1, 1, 2, 5, 2, 2, 5, 5}, {5, 5, 3, 3, 5, 1, 1, 1},
    {5, 1, 2, 4, 3, 3, 2, 2}, {3, 2, 2, 4, 5, 1, 5, 5}, {2, 2, 5, 4, 1, 3, 3, 3},
    {3, 5, 1, 4, 5, 5, 3, 3},
};

PlainBoard LevelOne() {
  PlainBoard board;
  for (int32_t y = 0; y < BoardRows; ++y)
    for (int32_t x = 0; x < BoardColumns; ++x) board.colour[x][y] = kLevelOne[y][x];
  return board;
}

void PutInt(std::vector<uint8_t>& bytes, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int32_t shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<uint8_t>(bits >> shift));
}

// One record per cell, rows from the top, columns left to right: the colour, then the special
// flag, which every shipped level leaves at 0.
std::vector<uint8_t> EncodeLevel(const PlainBoard& board) {
  std::vector<uint8_t> bytes;
  for (int32_t y = 0; y < BoardRows; ++y)
    for (int32_t x = 0; x < BoardColumns; ++x) {
      PutInt(bytes, board.colour[x][y]);
      PutInt(bytes, 0);
    }
  return bytes;
}

}  // namespace

void GenerateLevels(MediaWriter& out) {
  for (int32_t level = 1; level <= kLevelCount; ++level) {
    const PlainBoard board = level == 1 ? LevelOne() : DesignLevel(level);
    CheckLevel(level, board);
    out.Write("Levels/level" + std::to_string(level) + ".vrl", EncodeLevel(board));
  }
}
