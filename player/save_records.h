// The records of the save files as they stand in the bytes, read from and written to a
// stream, and the truncations that turn their stored doubles into the game's whole numbers.
// A record that ends early raises the stream read error.
#pragma once

#include <cstdint>

#include "fx/game_string.h"

class TStream;

// One profile slot: the name's length n, its n UTF-16 units each widened to 32 bits, the level
// and the total, 16 + 4n bytes.
struct ProfileRecord {
  String name;
  int32_t level = 0;
  double score = 0.0;
};
void WriteProfileRecord(TStream* stream, const ProfileRecord& record);
// A negative length reads no unit and leaves the name empty; each unit keeps its low 16 bits.
ProfileRecord ReadProfileRecord(TStream* stream);

// The level and the total of the progress file, both doubles.
struct ProgressRecord {
  double level = 0.0;
  double score = 0.0;
};
void WriteProgressRecord(TStream* stream, const ProgressRecord& record);
ProgressRecord ReadProgressRecord(TStream* stream);

// Truncation toward zero. A stored value beyond the type's range gives its nearest limit and
// one that is not a number gives 0, so a damaged file cannot make the conversion undefined.
int32_t TruncateToInt(double value);
int64_t TruncateToLong(double value);
