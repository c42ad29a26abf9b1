// The board's size and the grid shape every per-cell array uses; plain values only, so the
// level generator can share them with the game.
#pragma once

#include <cstdint>

using Int = int32_t;
using Float = float;

constexpr Int BoardColumns = 8;
constexpr Int BoardRows = 10;

// Every grid has 10 columns x 12 rows, indexed [column][row]; only columns 0..7 and rows
// 0..9 are board cells, the rest stay 0.
constexpr Int GridColumns = 10;
constexpr Int GridRows = 12;

using IntGrid = Int[GridColumns][GridRows];
using FloatGrid = Float[GridColumns][GridRows];
