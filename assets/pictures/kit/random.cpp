/*
 * Gives a seeded 64-bit sequence and a stateless hash of integer coordinates, both as fixed
 * integer mixing.
 */
#include "pictures/kit/random.h"

namespace pic {

uint64_t Random::Next() {
  // splitmix64
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Random::Unit() {
  // The top 53 bits are scaled by 2⁻⁵³, giving evenly spaced doubles in [0, 1).
  return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

double Hash2(int32_t x, int32_t y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
               seed * 0xCB1AB31Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The top 24 bits are scaled by 2⁻²⁴, so the result is below 1.
  return (h >> 8) * (1.0 / 16777216.0);
}

}  // namespace pic
