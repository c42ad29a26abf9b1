#include "player/save_records.h"

#include <cmath>
#include <limits>

#include "platform/streams.h"

namespace {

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

ProfileRecord ReadProfileRecord(TStream* stream) {
  ProfileRecord record;
  const int32_t length = ReadInt(stream);
  for (int32_t i = 0; i < length; ++i) {
    record.name += static_cast<char16_t>(ReadInt(stream) & 0xFFFF);
  }
  record.level = ReadInt(stream);
  record.score = ReadDouble(stream);
  return record;
}

void WriteProgressRecord(TStream* stream, const ProgressRecord& record) {
  WriteDouble(stream, record.level);
  WriteDouble(stream, record.score);
}

ProgressRecord ReadProgressRecord(TStream* stream) {
  ProgressRecord record;
  record.level = ReadDouble(stream);
  record.score = ReadDouble(stream);
  return record;
}

int32_t TruncateToInt(double value) {
  return TruncateTowardZero<int32_t>(value);
}

int64_t TruncateToLong(double value) {
  return TruncateTowardZero<int64_t>(value);
}
