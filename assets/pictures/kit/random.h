// The pictures' own random numbers: a fixed-seed generator and a coordinate hash, the same
// on every machine.
#pragma once

#include <cstdint>

namespace pic {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // 0 <= value < 1.
  double Unit();
  double Range(double low, double high) { return low + (high - low) * Unit(); }

 private:
  uint64_t state_;
};

// A value 0 <= v < 1 fixed by the integers (x, y) and the seed.
double Hash2(int32_t x, int32_t y, uint32_t seed);

}  // namespace pic
