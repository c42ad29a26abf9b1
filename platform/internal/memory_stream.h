// A stream that reads bytes held in memory in place (an embedded file, or the fuzzers' input);
// writes go nowhere.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/internal/stream_types.h"

class MemoryStream : public TStream {
 public:
  MemoryStream(const void* data, size_t size)
      : data_(static_cast<const uint8_t*>(data)), size_(size) {}
  int Read(void* buffer, int size) override {
    const size_t count = std::min(static_cast<size_t>(size), size_ - offset_);
    std::memcpy(buffer, data_ + offset_, count);
    offset_ += count;
    return static_cast<int>(count);
  }
  void Write(const void*, int) override {}
  bool AtEnd() override { return offset_ >= size_; }
  int64_t BytesLeft() override { return static_cast<int64_t>(size_ - offset_); }
  int64_t Skip(int64_t count) override {
    const size_t step = static_cast<size_t>(std::clamp<int64_t>(count, 0, BytesLeft()));
    offset_ += step;
    return static_cast<int64_t>(step);
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t offset_ = 0;
};
