// The designed board of each level: "Levels/level<N>.vrl", 80 records of colour and special
// flag (32-bit little-endian), rows top to bottom, columns left to right.
#pragma once

#include <string>

#include "board/board_grids.h"

std::string LevelFileName(Int n);
// Reads the embedded level file; a file that cannot be opened leaves the board as it is.
void LoadLevelFile(Int n);
// Writes the board as a disk level file under the current folder: 1 when written, 0 when
// the file cannot be created.
Int SaveLevelFile(Int n);
// Writes the embedded level 1 over every disk level file 1..55.
void ResaveAllLevels();
