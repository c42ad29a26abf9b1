#include "platform/internal/fresh_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

constexpr size_t kHugePage = size_t{2} << 20;

size_t RoundUp(size_t bytes, size_t unit) {
  return (bytes + unit - 1) / unit * unit;
}

}  // namespace

FreshBuffer::FreshBuffer(size_t bytes) {
  if (bytes == 0) return;
  // A buffer a little short of whole huge pages (an 800 x 600 picture) is given them whole:
  // the few bytes more cost less than the small pages' faults.
  const size_t wholeHugePages = RoundUp(bytes, kHugePage);
  const bool roundUp = wholeHugePages - bytes <= bytes / 8;
  if (bytes < kHugePage && !roundUp) {
    data_ = std::malloc(bytes);
    if (data_) size_ = bytes;
    return;
  }
  // Mapped with a huge page of room to spare, then cut to a start on a huge-page boundary:
  // the whole 2 MiB stretches get huge pages, the rest small ones.
  const size_t length = roundUp ? wholeHugePages
                                : RoundUp(bytes, static_cast<size_t>(sysconf(_SC_PAGESIZE)));
  void* mapping = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) return;
  const auto start = reinterpret_cast<uintptr_t>(mapping);
  const uintptr_t aligned = RoundUp(start, kHugePage);
  if (aligned > start) munmap(mapping, aligned - start);
  const size_t after = start + length + kHugePage - (aligned + length);
  if (after > 0) munmap(reinterpret_cast<void*>(aligned + length), after);
  data_ = reinterpret_cast<void*>(aligned);
  madvise(data_, length, MADV_HUGEPAGE);
  size_ = bytes;
  mapped_ = length;
}

FreshBuffer::FreshBuffer(FreshBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)) {}

FreshBuffer& FreshBuffer::operator=(FreshBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, 0);
  }
  return *this;
}

FreshBuffer::~FreshBuffer() {
  Release();
}

void FreshBuffer::Release() {
  if (mapped_ > 0) {
    munmap(data_, mapped_);
  } else {
    std::free(data_);
  }
  data_ = nullptr;
  size_ = 0;
  mapped_ = 0;
}
