#include "player/save_records.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/level_state.h"
#include "platform/streams.h"
#include "player/name_entry.h"
#include "player/save_reader.h"

namespace {

// A name unit widened to 32 bits, and the level and total after the name.
constexpr int64_t kUnitSize = 4;
constexpr int64_t kRecordTail = 12;

template <typename T>
T TruncateTowardZero(double value) {
  if (std::isnan(value)) return 0;
  // Both limits are exact as doubles: the lower is a power of two, the upper one less than it.
  constexpr double kBelowMin = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double kAboveMax = -kBelowMin;
  if (value <= kBelowMin) return std::numeric_limits<T>::min();
  if (value >= kAboveMax) return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

}  // namespace

void WriteProfileRecord(TStream* stream, const ProfileRecord& record) {
  WriteInt(stream, static_cast<int32_t>(record.name.size()));
  for (char16_t unit : record.name) WriteInt(stream, unit);
  WriteInt(stream, record.level);
  WriteDouble(stream, record.score);
}

ProfileRecord ReadProfileRecord(SaveReader& reader) {
  ProfileRecord record;
  const int32_t length = reader.Int();
  // A name longer than the rest of the file damages it before a unit is read: a stored length
  // near 2^31 never makes the reader walk a huge or endless file.
  if (length > 0 && !reader.Expect(kUnitSize * static_cast<int64_t>(length) + kRecordTail)) {
    return record;
  }
  // A name keeps the units the name entry takes; the rest are passed over unread, so a stored
  // name of any length costs no more than one the game wrote.
  const int32_t kept = std::min(length, MaxNameLength);
  for (int32_t i = 0; i < kept && reader.Whole(); ++i) {
    record.name += static_cast<char16_t>(reader.Int() & 0xFFFF);
  }
  if (length > kept) reader.Skip(kUnitSize * static_cast<int64_t>(length - kept));
  record.level = reader.Int();
  record.score = reader.Double();
  return record;
}

void WriteProgressRecord(TStream* stream, const ProgressRecord& record) {
  WriteDouble(stream, record.level);
  WriteDouble(stream, record.score);
}

ProgressRecord ReadProgressRecord(SaveReader& reader) {
  ProgressRecord record;
  record.level = reader.Double();
  record.score = reader.Double();
  return record;
}

int64_t BoundStoredHighScore(int64_t score) {
  return std::clamp<int64_t>(score, 0, kStoredHighScoreLimit);
}

double BoundStoredTotal(double total) {
  if (!std::isfinite(total)) return 0.0;
  return std::clamp(total, 0.0, kStoredTotalLimit);
}

int32_t BoundStoredLevel(int32_t level) {
  return level >= 0 && level <= LastLevel ? level : 0;
}

int32_t TruncateToInt(double value) {
  return TruncateTowardZero<int32_t>(value);
}

int64_t TruncateToLong(double value) {
  return TruncateTowardZero<int64_t>(value);
}
