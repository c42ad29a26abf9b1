// The records of the save files as they stand in the bytes, read from and written to a
// stream, the bounds on a stored total and high score and the truncations that turn the stored
// doubles into the game's whole numbers. A record read past the end of its file leaves the
// reader short.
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
// A name keeps its first MaxNameLength units, what the name entry takes, and the rest of them
// are passed over unread.
// A length whose units and fields would run past the end of the file leaves the reader short
// at once, without reading them.
ProfileRecord ReadProfileRecord(SaveReader& reader);

// The level and the total of the progress file, both doubles.
struct ProgressRecord {
  double level = 0.0;
  double score = 0.0;
};
void WriteProgressRecord(TStream* stream, const ProgressRecord& record);
ProgressRecord ReadProgressRecord(SaveReader& reader);

// The largest total read from a file. A level has no move or time limit, so the rules put no
// total out of reach of play: outside a combo streak a clear scores at most 880,000 (80 blocks
// and an 8 x 10 rectangle at combo 1) and adds at most 496,000 to the level bonus (6,200 a
// block at the longest combo a meter allows), and one such clear every frame still takes over
// three years of play to reach 2 to the 53rd. Every whole number up to it is exact as a double,
// and no game played on from it comes near the limit of the 64-bit score.
constexpr double kStoredTotalLimit = 9007199254740992.0;  // 2 to the 53rd
// A stored total held to 0..kStoredTotalLimit: play never makes a total negative. One that is
// not a finite number is no total the game wrote, and reads as 0.
double BoundStoredTotal(double total);
// The largest high score read from a file: the same bound as for a total, for the same reasons.
// A stored high score is held to 0..kStoredHighScoreLimit.
constexpr int64_t kStoredHighScoreLimit = static_cast<int64_t>(kStoredTotalLimit);
int64_t BoundStoredHighScore(int64_t score);
// A stored level outside 0..LastLevel reads as 0, no saved game: the level start would look it
// up outside its per-level tables.
int32_t BoundStoredLevel(int32_t level);

// Truncation toward zero. A stored value beyond the type's range gives its nearest limit and
// one that is not a number gives 0, so a damaged file cannot make the conversion undefined.
int32_t TruncateToInt(double value);
int64_t TruncateToLong(double value);
