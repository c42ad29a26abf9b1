/*
 * Covers the shape pool. LoadParticleShape reads a figure file of little-endian 32-bit integers
 * and appends its points to the shared ShapePointX and ShapePointY arrays, recording each slot's
 * start and count. SpawnParticleShape turns a loaded slot's points into TSpark entries on
 * SparkList. ShapePointTotal is the next free pool index, so tests reset it before loading.
 */
#include "fx/particle_shapes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fx/entity.h"
#include "fx/spark.h"
#include "platform/clock_random.h"
#include "tests/support/fixture_media.h"

namespace {

// A figure file: the count, then count + 1 (x, y) pairs; the last pair is not a point.
std::string RegisterShapeFile(const std::string& name, const std::vector<int32_t>& values) {
  // Writes each value as four bytes, low byte first.
  std::vector<uint8_t> bytes;
  for (int32_t value : values) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back((value >> shift) & 0xFF);
  }
  return RegisterFixture(name, std::move(bytes));
}

TEST(LoadParticleShapeTest, AppendsEachFigureBehindThePrevious) {
  // The trailing 99, 99 pair is the extra pair the format carries and must not become a point.
  const std::string first = RegisterShapeFile("test/a.par", {3, 10, 11, 20, 21, 30, 31, 99, 99});
  const std::string second = RegisterShapeFile("test/b.par", {2, 40, 41, 50, 51, 0, 0});
  ShapePointTotal = 0;

  LoadParticleShape(1, first);
  LoadParticleShape(2, second);

  EXPECT_EQ(ShapePointTotal, 5);
  EXPECT_EQ(ShapeStart[1], 0);
  EXPECT_EQ(ShapePointCount[1], 3);
  // The second figure starts at index 3, right after the first figure's three points.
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
  // Starting at 5999, the first two points land at 5999 and 6000 and the third is dropped, so the
  // count is 2 and the total 6001; index 6000 holds the second point's x of 3.
  ShapePointTotal = 5999;
  LoadParticleShape(5, shape);
  EXPECT_EQ(ShapePointTotal, 6001);
  EXPECT_EQ(ShapePointCount[5], 2);
  EXPECT_EQ(ShapePointX[6000], 3);
  // Slot 100 is outside the slot tables, so nothing is added.
  LoadParticleShape(100, shape);
  EXPECT_EQ(ShapePointTotal, 6001) << "no slot 100";
}

std::vector<const TSpark*> Sparks() {
  std::vector<const TSpark*> sparks;
  for (const std::shared_ptr<TEntity>& entity : *SparkList) {
    sparks.push_back(static_cast<const TSpark*>(entity.get()));
  }
  return sparks;
}

class SpawnParticleShapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SparkList = new TList<TEntity>();
    ShapePointTotal = 0;
    // Shape n of the fixture set has n points, (200 + n, 100 + i) for point i.
    for (int32_t n = 1; n <= 18; ++n) {
      // The count n comes first, then n + 1 pairs, of which the last is the unused trailing pair.
      std::vector<int32_t> values = {n};
      for (int32_t i = 0; i <= n; ++i) {
        values.push_back(200 + n);
        values.push_back(100 + i);
      }
      LoadParticleShape(n, RegisterShapeFile("test/shape" + std::to_string(n) + ".par", values));
    }
  }
};

TEST_F(SpawnParticleShapeTest, PlacesThePointsAroundTheSpawnPointOneFrameApart) {
  SpawnParticleShape(3, 410, 320, 0.6f, 40, 2, 0.8f);
  const std::vector<const TSpark*> sparks = Sparks();
  ASSERT_EQ(sparks.size(), 3u);
  for (int32_t i = 0; i < 3; ++i) {
    const TSpark& spark = *sparks[i];
    // The expected position is the stored point moved by the spawn point's offset from (400, 300):
    // 203 + 10 = 213, and y is 100 + i + 20.
    EXPECT_EQ(spark.x, 213.0f) << i;
    EXPECT_EQ(spark.y, 120.0f + i) << i;
    EXPECT_EQ(spark.delay_frames, i);
    // The launch angle is the point's own screen height.
    EXPECT_FLOAT_EQ(spark.ys, static_cast<float>(SinDegrees(120 + i)));
    EXPECT_EQ(spark.speed_mul, 0.3f);
    EXPECT_EQ(spark.real_alpha, 0.6f);
    EXPECT_EQ(spark.life_time, 40);
    EXPECT_EQ(spark.particleColor, 2);
    EXPECT_EQ(spark.particleScale, 0.8f);
    EXPECT_EQ(spark.rots, 2.0f);
    EXPECT_EQ(spark.gravity_on, 0);
  }
}

TEST_F(SpawnParticleShapeTest, ShapesOutsideThePoolOrNotLoadedSpawnNothing) {
  // None of these slots holds points in this fixture, whether out of range or never loaded, so no
  // spark is added.
  for (int32_t shape : {0, 19, 99, 100, -1}) SpawnParticleShape(shape, 400, 300, 1, 50, 1, 1);
  EXPECT_EQ(SparkList->Count(), 0);
}

TEST_F(SpawnParticleShapeTest, ARandomShapeIsDrawnBeforeARandomColour) {
  // Reseeding with 11 replays the same two draws, so the test knows which shape and colour the
  // spawn will pick; shape n has n points, so the spark count reveals the shape.
  SeedRandom(11);
  const int32_t shape = RandomInt(1, 18);
  const int32_t colour = RandomInt(1, 4);
  SeedRandom(11);
  SpawnRandomParticleShape(0, 0, 400, 300);
  const std::vector<const TSpark*> sparks = Sparks();
  ASSERT_EQ(sparks.size(), static_cast<size_t>(shape));
  EXPECT_EQ(sparks[0]->particleColor, colour);
  EXPECT_EQ(sparks[0]->real_alpha, 0.5f);
  EXPECT_EQ(sparks[0]->life_time, 50);
  EXPECT_EQ(sparks[0]->particleScale, 0.5f);
}

TEST_F(SpawnParticleShapeTest, AGivenShapeAndColourDrawNoRandomNumbers) {
  // Shape 4 and colour 3 are passed in, so exactly four sparks appear, in colour 3.
  SpawnRandomParticleShape(4, 3, 400, 300);
  ASSERT_EQ(SparkList->Count(), 4);
  EXPECT_EQ(Sparks()[0]->particleColor, 3);
}

}  // namespace
