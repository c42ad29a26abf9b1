/*
 * Checks FreshBuffer, a buffer of fixed size. It reports exactly the size asked for, and large
 * sizes start on a 2 MiB boundary. Every byte can be written, zero bytes gives an empty buffer,
 * and moving hands the same memory to the new owner while leaving the source empty.
 */
#include "platform/internal/fresh_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// 2 << 20 is 2,097,152 bytes, the boundary the large cases must start on.
constexpr size_t kHugePage = size_t{2} << 20;

struct SizeCase {
  size_t bytes;
  bool onHugePageBoundary;
};

TEST(FreshBuffer, HoldsWhatWasAskedForAndLargeOnesStartOnAHugePage) {
  // 800 * 600 * 4 = 1,920,000 bytes, under one huge page but still expected on the boundary. 1
  // byte and 64 KiB are not checked for it.
  const SizeCase cases[] = {
      {1, false},
      {64 * 1024, false},
      {800 * 600 * 4, true},  // a little short of one huge page: given it whole
      {kHugePage, true},
      {5 * kHugePage + 3, true},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.bytes);
    FreshBuffer buffer(c.bytes);
    ASSERT_FALSE(buffer.empty());
    EXPECT_EQ(buffer.size(), c.bytes);
    if (c.onHugePageBoundary) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer.data()) % kHugePage, 0u);
    }
    // Every byte is there to be written.
    std::memset(buffer.data(), 0x5A, c.bytes);
    // Writing the last byte and reading it back shows the full requested length is usable.
    EXPECT_EQ(static_cast<const uint8_t*>(buffer.data())[c.bytes - 1], 0x5A);
  }
  EXPECT_TRUE(FreshBuffer(0).empty());
}

TEST(FreshBuffer, MovingHandsTheBytesOver) {
  FreshBuffer first(3 * kHugePage);
  std::memset(first.data(), 7, first.size());
  void* bytes = first.data();
  // Move construction keeps the same address. Move assignment below also replaces the 100-byte
  // buffer third held, and the data written before the moves is still there.
  FreshBuffer second(std::move(first));
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second.data(), bytes);
  FreshBuffer third(100);
  third = std::move(second);
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(third.data(), bytes);
  EXPECT_EQ(static_cast<const uint8_t*>(third.data())[3 * kHugePage - 1], 7);
}

}  // namespace
