#include "level_check.h"

#include <stdexcept>
#include <string>

namespace {

// Marks the area of (x, y) with its number and returns its cells' count.
int32_t LabelArea(const PlainBoard& board, int32_t x, int32_t y, int32_t label,
                  int32_t (&labels)[kBoardColumns][kBoardRows]) {
  if (labels[x][y] != 0) return 0;
  labels[x][y] = label;
  int32_t size = 1;
  const int32_t dx[4] = {0, 1, 0, -1};
  const int32_t dy[4] = {-1, 0, 1, 0};
  for (int32_t d = 0; d < 4; ++d) {
    const int32_t nx = x + dx[d];
    const int32_t ny = y + dy[d];
    if (nx < 0 || nx >= kBoardColumns || ny < 0 || ny >= kBoardRows) continue;
    if (board.colour[nx][ny] == board.colour[x][y]) size += LabelArea(board, nx, ny, label, labels);
  }
  return size;
}

}  // namespace

AreaSurvey SurveyAreas(const PlainBoard& board) {
  int32_t labels[kBoardColumns][kBoardRows] = {};
  int32_t sizes[kBoardColumns * kBoardRows + 1] = {};
  bool walkable[kBoardColumns * kBoardRows + 1] = {};
  int32_t area_count = 0;
  for (int32_t y = 0; y < kBoardRows; ++y)
    for (int32_t x = 0; x < kBoardColumns; ++x)
      if (labels[x][y] == 0) {
        ++area_count;
        sizes[area_count] = LabelArea(board, x, y, area_count, labels);
      }

  // The move scan's order: every cell is a start, rows from the top, columns from the left.
  WalkSearch search(board);
  for (int32_t y = 0; y < kBoardRows; ++y)
    for (int32_t x = 0; x < kBoardColumns; ++x) {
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
  for (int32_t y = 0; y < kBoardRows; ++y)
    for (int32_t x = 0; x < kBoardColumns; ++x)
      if (board.colour[x][y] < 1 || board.colour[x][y] > 5)
        throw std::runtime_error(name + ": cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                 ") has colour " + std::to_string(board.colour[x][y]));
  if (SurveyAreas(board).walkable_areas == 0)
    throw std::runtime_error(name + ": no area can be painted in one stroke");
}
