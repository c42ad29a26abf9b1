// Score text with thousands separators, as every number display of the game shows it.
#pragma once

#include <cstdint>

#include "fx/game_string.h"

// The signed decimal text with "," between groups of three, only for texts of 4 to 10
// characters (a minus sign counts as one); shorter and longer texts come back plain.
String FormatThousands(int64_t value);
