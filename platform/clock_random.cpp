#include "platform/clock_random.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <random>

#include "platform/internal/test_hooks.h"

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(0x5EED);
  return generator;
}

// 53 random bits as a double in [0, 1).
double UnitDouble() {
  uint64_t high = Generator()() >> 5;
  uint64_t low = Generator()() >> 6;
  return static_cast<double>(high << 26 | low) * (1.0 / 9007199254740992.0);
}

}  // namespace

int GetMilliseconds() {
  int fixed = FixedMilliseconds();
  if (fixed >= 0) return fixed;
  // Milliseconds of the monotonic clock, wrapping like a 32-bit counter.
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SeedRandom(int seed) {
  Generator().seed(static_cast<uint32_t>(seed));
}

int RandomInt(int a, int b) {
  if (a > b) std::swap(a, b);
  return std::uniform_int_distribution<int>(a, b)(Generator());
}

float RandomFloat() {
  // 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
  return static_cast<float>(Generator()() >> 8) * (1.0f / 16777216.0f);
}

double RandomRange(double a, double b) {
  return a + (b - a) * UnitDouble();
}

double SinDegrees(double degrees) {
  return std::sin(degrees * std::numbers::pi / 180.0);
}
double CosDegrees(double degrees) {
  return std::cos(degrees * std::numbers::pi / 180.0);
}
