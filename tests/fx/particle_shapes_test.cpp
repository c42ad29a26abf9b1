#include "fx/particle_shapes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "shell/media_set.h"
#include "tests/support/fixture_media.h"

namespace {

// A figure file: the count, then count + 1 (x, y) pairs; the last pair is not a point.
std::string RegisterShapeFile(const std::string& name, const std::vector<int32_t>& values) {
  std::vector<uint8_t> bytes;
  for (int32_t value : values) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back((value >> shift) & 0xFF);
  }
  return RegisterFixture(name, std::move(bytes));
}

TEST(LoadParticleShapeTest, AppendsEachFigureBehindThePrevious) {
  const std::string first = RegisterShapeFile("test/a.par", {3, 10, 11, 20, 21, 30, 31, 99, 99});
  const std::string second = RegisterShapeFile("test/b.par", {2, 40, 41, 50, 51, 0, 0});
  ShapePointTotal = 0;

  LoadParticleShape(1, first);
  LoadParticleShape(2, second);

  EXPECT_EQ(ShapePointTotal, 5);
  EXPECT_EQ(ShapeStart[1], 0);
  EXPECT_EQ(ShapePointCount[1], 3);
  EXPECT_EQ(ShapeStart[2], 3);
  EXPECT_EQ(ShapePointCount[2], 2);
  const int32_t xs[] = {10, 20, 30, 40, 50};
  const int32_t ys[] = {11, 21, 31, 41, 51};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(ShapePointX[i], xs[i]) << i;
    EXPECT_EQ(ShapePointY[i], ys[i]) << i;
  }
  EXPECT_EQ(ShapePointX[5], 0) << "the trailing pair is not loaded";
}

TEST(LoadParticleShapeTest, AMissingFileLoadsNothing) {
  ShapePointTotal = 7;
  LoadParticleShape(4, "incbin::ParticleSave/none.par");
  EXPECT_EQ(ShapePointTotal, 7);
  EXPECT_EQ(ShapeStart[4], 0);
  EXPECT_EQ(ShapePointCount[4], 0);
}

TEST(LoadParticleShapeTest, PointsPastTheEndOfThePoolAreDropped) {
  const std::string shape = RegisterShapeFile("test/c.par", {3, 1, 2, 3, 4, 5, 6, 0, 0});
  ShapePointTotal = 5999;
  LoadParticleShape(5, shape);
  EXPECT_EQ(ShapePointTotal, 6001);
  EXPECT_EQ(ShapePointCount[5], 2);
  EXPECT_EQ(ShapePointX[6000], 3);
  LoadParticleShape(100, shape);
  EXPECT_EQ(ShapePointTotal, 6001) << "no slot 100";
}

}  // namespace
