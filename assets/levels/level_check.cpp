#include "level_check.h"

#include <stdexcept>
#include <string>

namespace {

// Gives the area of (x, y) the number label in labels and returns its cells' count. The start
// is marked first, so the spread counts every other cell of the area.
int32_t LabelArea(const PlainBoard& board, int32_t x, int32_t y, int32_t label,
                  int32_t (&labels)[BoardColumns][BoardRows]) {
  IntGrid area = {};
  area[x][y] = 1;
  const int32_t joined = SpreadArea(board.colour, board.colour[x][y], area, x, y);
  for (int32_t ax = 0; ax < BoardColumns; ++ax)
    for (int32_t ay = 0; ay < BoardRows; ++ay)
      if (area[ax][ay] != 0) labels[ax][ay] = label;
  return joined + 1;
}

}  // namespace

AreaSurvey SurveyAreas(const PlainBoard& board) {
  int32_t labels[BoardColumns][BoardRows] = {};
  int32_t sizes[BoardColumns * BoardRows + 1] = {};
  bool walkable[BoardColumns * BoardRows + 1] = {};
  int32_t area_count = 0;
  for (int32_t y = 0; y < BoardRows; ++y)
    for (int32_t x = 0; x < BoardColumns; ++x)
      if (labels[x][y] == 0) {
        ++area_count;
        sizes[area_count] = LabelArea(board, x, y, area_count, labels);
      }

  // The move scan's order: every cell is a start, rows from the top, columns from the left.
  WalkSearch search(board);
  for (int32_t y = 0; y < BoardRows; ++y)
    for (int32_t x = 0; x < BoardColumns; ++x) {
      bool& area_walkable = walkable[labels[x][y]];
      if (area_walkable) continue;
      search.FindGroupPath(x, y);
      area_walkable = search.found;
    }

  AreaSurvey survey;
  for (int32_t area = 1; area <= area_count; ++area) {
    if (sizes[area] == 1) {
      ++survey.lone_blocks;
    } else if (walkable[area]) {
      ++survey.walkable_areas;
      if (sizes[area] > survey.largest_walkable) survey.largest_walkable = sizes[area];
    } else {
      ++survey.dead_areas;
    }
  }
  return survey;
}

void CheckLevel(int32_t level, const PlainBoard& board) {
  const std::string name = "level " + std::to_string(level);
  for (int32_t y = 0; y < BoardRows; ++y)
    for (int32_t x = 0; x < BoardColumns; ++x)
      if (board.colour[x][y] < 1 || board.colour[x][y] > 5)
        throw std::runtime_error(name + ": cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                 ") has colour " + std::to_string(board.colour[x][y]));
  if (SurveyAreas(board).walkable_areas == 0)
    throw std::runtime_error(name + ": no area can be painted in one stroke");
}
