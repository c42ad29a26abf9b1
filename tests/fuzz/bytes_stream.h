// The fuzzer's bytes as a read-only stream, the way a disk file or a socket hands them to the
// stream reads.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/internal/stream_types.h"

class BytesStream : public TStream {
 public:
  BytesStream(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  int Read(void* buffer, int size) override {
    const size_t count = std::min(static_cast<size_t>(size), size_ - offset_);
    std::memcpy(buffer, data_ + offset_, count);
    offset_ += count;
    return static_cast<int>(count);
  }
  void Write(const void*, int) override {}
  bool AtEnd() override { return offset_ >= size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t offset_ = 0;
};
