/*
 * Reads and writes a level's board as colour and special values in turn for each cell, rows outer
 * and columns inner. Loading opens the name behind the incbin:: prefix, while saving writes the
 * plain path.
 */
#include "board/level_files.h"

#include "board/level_state.h"
#include "platform/streams.h"

std::string LevelFileName(Int n) {
  return "Levels/level" + std::to_string(n) + ".vrl";
}

void LoadLevelFile(Int n) {
  TStream* file = OpenFileForRead("incbin::" + LevelFileName(n));
  if (!file) return;
  // The loop order must match SaveLevelFile's, y outer and x inner, for a saved board to load back
  // into the same cells.
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      CellColour[x][y] = ReadInt(file);
      CellSpecial[x][y] = ReadInt(file);
    }
  }
  CloseStream(file);
}

Int SaveLevelFile(Int n) {
  TStream* file = OpenFileForWrite(LevelFileName(n));
  if (!file) return 0;
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      WriteInt(file, CellColour[x][y]);
      WriteInt(file, CellSpecial[x][y]);
    }
  }
  CloseStream(file);
  return 1;
}

void ResaveAllLevels() {
  LoadLevelFile(1);
  // Only level 1 is loaded before the loop, so every file written here receives that same board.
  for (Int n = 1; n <= LastLevel; n++) SaveLevelFile(n);
}
