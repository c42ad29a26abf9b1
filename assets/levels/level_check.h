// The level checker's survey of a board: which areas of two or more blocks can be painted in
// one stroke, judged by the move scan's own walk search tried from every block of the area.
#pragma once

#include <cstdint>

#include "board/walk_search.h"

struct AreaSurvey {
  int32_t walkable_areas = 0;    // areas that some start cell walks completely: the moves
  int32_t largest_walkable = 0;  // blocks in the largest of them
  int32_t dead_areas = 0;        // areas of two or more blocks that no start cell walks
  int32_t lone_blocks = 0;
};

AreaSurvey SurveyAreas(const PlainBoard& board);

// The build's check of one level's board: colours 1..5 only, and at least one area that can be
// painted in one stroke. Throws with a message naming the level otherwise.
void CheckLevel(int32_t level, const PlainBoard& board);
