/*
 * Checks all eighteen embedded particle shape files: each has its expected point count, every
 * point lies in the figure area, the counts total 1855 and no nineteenth file exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "embedded_lookup.h"

namespace {

TEST(ParticleShapes, EachFigureHasItsPointCountAndStaysInTheFigureArea) {
  const int32_t counts[18] = {79, 87,  41,  85,  52, 110, 94,  77,  178,
                              49, 105, 111, 100, 71, 143, 116, 111, 246};
  int32_t total = 0;
  for (int32_t shape = 1; shape <= 18; ++shape) {
    const std::string name = "ParticleSave/part" + std::to_string(shape) + ".par";
    const std::vector<uint8_t> bytes = EmbeddedBytes(name);
    const int32_t n = counts[shape - 1];
    // A 4-byte count, 8 bytes per x,y point and one more 8-byte pair: 79 points give 4 + 8 * 80 =
    // 644 bytes.
    ASSERT_EQ(bytes.size(), static_cast<size_t>(4 + 8 * (n + 1))) << name;
    ASSERT_EQ(IntAt(bytes, 0), n) << name;
    for (int32_t i = 0; i < n; ++i) {
      const int32_t x = IntAt(bytes, 4 + 8 * i);
      const int32_t y = IntAt(bytes, 8 + 8 * i);
      EXPECT_TRUE(x >= 200 && x <= 600 && y >= 32 && y <= 434)
          << name << " point " << i << " at " << x << "," << y;
    }
    total += n;
  }
  EXPECT_EQ(total, 1855);
  EXPECT_TRUE(EmbeddedBytes("ParticleSave/part19.par").empty());
}

}  // namespace
