// The progress file, "player_progress.dat" in the program's folder: a level and a total as two
// doubles, 16 bytes. It has a writer, a reader and an existence test; no screen calls them.
#pragma once

#include <cstdint>

void SaveProgressFile(double level, double score);
// CurrentLevel, Score and DisplayedScore from the file, the total bounded, both truncated toward
// zero; a missing file changes nothing, nor does one that ends early (it is set aside).
void LoadProgressFile();
// 1 when the file can be opened for reading.
int32_t HasProgressFile();
