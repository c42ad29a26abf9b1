/*
 * Reads little-endian integers and doubles through one byte assembler that clears whole_ on the
 * first short read. After that, every read returns 0 and Skip does nothing, so a caller can read a
 * whole record and test Whole() once at the end.
 */
#include "player/save_reader.h"

#include <cstring>

#include "platform/streams.h"

uint64_t SaveReader::LittleEndian(int size) {
  uint8_t bytes[8];
  // Once the file has ended nothing more is read.
  if (!whole_) return 0;
  if (ReadBytes(stream_, bytes, size) < size) {
    whole_ = false;
    fault_ = StreamFault(stream_);
    return 0;
  }
  uint64_t value = 0;
  for (int i = 0; i < size; ++i) value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
  return value;
}

bool SaveReader::Expect(int64_t bytes) {
  const int64_t left = StreamBytesLeft(stream_);
  // A negative count of bytes left is never compared, so Expect then only reports the state it
  // already has.
  if (left >= 0 && left < bytes) whole_ = false;
  return whole_;
}

void SaveReader::Skip(int64_t bytes) {
  if (whole_ && SkipBytes(stream_, bytes) < bytes) {
    whole_ = false;
    fault_ = StreamFault(stream_);
  }
}

int32_t SaveReader::Int() {
  return static_cast<int32_t>(LittleEndian(4));
}

int64_t SaveReader::Long() {
  return static_cast<int64_t>(LittleEndian(8));
}

double SaveReader::Double() {
  const uint64_t bits = LittleEndian(8);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
