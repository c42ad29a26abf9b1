// The designed boards of levels 2 to 55. Each is made by a fixed-seed procedure: snakes and
// pairs that can be painted in one stroke, decoy areas that cannot (T, cross, fork shapes),
// and single blocks that touch none of their own colour. Later chapters get fewer and smaller
// strokes and more decoys.
#pragma once

#include <cstdint>

#include "board/walk_search.h"

constexpr int32_t kLevelCount = 55;
constexpr int32_t kLevelsPerChapter = 5;

// Throws when no board of the level's chapter plan could be made.
PlainBoard DesignLevel(int32_t level);
