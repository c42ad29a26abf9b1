/*
 * Checks the random helpers and the millisecond clock. Integer draws cover an inclusive range
 * given in either order, and reseeding replays a sequence. Floats lie in [0, 1) and ranges in
 * (low, high]. In test mode the clock reports a fixed value until that value is set to -1, after
 * which two reads must not go backwards.
 */
#include "platform/clock_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/test_mode.h"

namespace {

TEST(Random, IntegersCoverTheInclusiveRangeInEitherOrder) {
  SeedRandom(7);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    int forward = RandomInt(1, 5);
    // The ends are reversed on purpose: (5, 1) must give the same 1..5 span as (1, 5).
    int backward = RandomInt(5, 1);
    ASSERT_GE(forward, 1);
    ASSERT_LE(forward, 5);
    ASSERT_GE(backward, 1);
    ASSERT_LE(backward, 5);
    seen.insert(forward);
    seen.insert(backward);
  }
  // 400 draws of each order are expected to reach all five values, so a range that drops either
  // end fails here.
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(RandomInt(3, 3), 3);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  SeedRandom(1234);
  // All three kinds of draw are taken in the same order after the same seed, so the vectors
  // compare equal element by element only if each draw repeats.
  std::vector<double> first = {RandomRange(-2, 2), RandomFloat(), double(RandomInt(0, 1000))};
  SeedRandom(1234);
  std::vector<double> second = {RandomRange(-2, 2), RandomFloat(), double(RandomInt(0, 1000))};
  EXPECT_EQ(first, second);
}

TEST(Random, FloatsStayBelowOneAndRangesWithinTheirEnds) {
  SeedRandom(99);
  for (int i = 0; i < 10000; ++i) {
    float f = RandomFloat();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
    // The high end is given first, and the bounds are checked as 4 < r <= 10: the low end is
    // excluded and the high end included.
    double r = RandomRange(10, 4);
    ASSERT_GT(r, 4.0);
    ASSERT_LE(r, 10.0);
  }
}

TEST(Clock, DegreesAndTheFixedTestClock) {
  EXPECT_NEAR(SinDegrees(30), 0.5, 1e-12);
  EXPECT_NEAR(CosDegrees(180), -1.0, 1e-12);
  testmode::Enable();
  testmode::SetFixedMilliseconds(4242);
  EXPECT_EQ(GetMilliseconds(), 4242);
  // -1 leaves the fixed time, so the two reads below may only stay level or increase.
  testmode::SetFixedMilliseconds(-1);
  int a = GetMilliseconds();
  int b = GetMilliseconds();
  EXPECT_LE(a, b);
}

}  // namespace
