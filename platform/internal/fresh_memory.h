// Large buffers that a decoder fills whole, taken straight from the system and never cleared
// by us: the system hands out cleared pages as they are first written, so clearing them first
// would only write every byte twice. A buffer of 2 MiB or more (or a little less) starts on a
// huge-page boundary and asks for huge pages, so that a long music track takes a few hundred
// page faults instead of tens of thousands.
#pragma once

#include <cstddef>

class FreshBuffer {
 public:
  FreshBuffer() = default;
  // Empty when the system refuses the memory.
  explicit FreshBuffer(size_t bytes);
  FreshBuffer(FreshBuffer&& other) noexcept;
  FreshBuffer& operator=(FreshBuffer&& other) noexcept;
  FreshBuffer(const FreshBuffer&) = delete;
  FreshBuffer& operator=(const FreshBuffer&) = delete;
  ~FreshBuffer();

  // The bytes, unset until written.
  void* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  void Release();

  void* data_ = nullptr;
  size_t size_ = 0;
  size_t mapped_ = 0;  // bytes mapped for the buffer; 0 when it came from the heap
};
