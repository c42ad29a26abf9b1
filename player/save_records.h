// The records of the save files as they stand in the bytes, read from and written to a
// stream, the bound on a stored total and the truncations that turn the stored doubles into the
// game's whole numbers. A record read past the end of its file leaves the reader short.
#pragma once

#include <cstdint>

#include "fx/game_string.h"

class SaveReader;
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
ProfileRecord ReadProfileRecord(SaveReader& reader);

// The level and the total of the progress file, both doubles.
struct ProgressRecord {
  double level = 0.0;
  double score = 0.0;
};
void WriteProgressRecord(TStream* stream, const ProgressRecord& record);
ProgressRecord ReadProgressRecord(SaveReader& reader);

// The furthest from 0 a total read from a file may lie: every whole number up to it is exact as
// a double, and no game played on from it comes near the limit of the 64-bit score.
constexpr double kStoredTotalLimit = 9007199254740992.0;  // 2 to the 53rd
// A stored total held within kStoredTotalLimit either side of 0; one that is not a number is 0.
double BoundStoredTotal(double total);

// Truncation toward zero. A stored value beyond the type's range gives its nearest limit and
// one that is not a number gives 0, so a damaged file cannot make the conversion undefined.
int32_t TruncateToInt(double value);
int64_t TruncateToLong(double value);
