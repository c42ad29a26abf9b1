/*
 * Checks the spark effect through the shared spark list: each test spawns sparks singly or as a
 * burst, steps them with UpdateSparks, then reads their fields or the draw log. SetUp turns on
 * test mode, seeds the random generator, makes a fresh list and points the four star pictures at
 * test pictures before starting the draw log, so spawns and draws find them in place.
 * UpdateAndDraws ties one update to the draw log, telling whether the first star was drawn on that
 * update alone.
 */
#include "fx/spark.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "fx/entity.h"
#include "fx/sparks.h"
#include "media/media_set.h"
#include "platform/clock_random.h"
#include "platform/system.h"
#include "tests/board/picture_fixture.h"

namespace {

class SparkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testmode::Enable();
    InitPlatformModules();
    // A fixed seed keeps the random parts of bursts the same on every run.
    SeedRandom(77);
    // Each test gets an empty list, which Sparks reads back.
    SparkList = new TList<TEntity>();
    ImgParticleStar1 = TestPicture("star1");
    ImgParticleStar2 = TestPicture("star2");
    ImgParticleStar3 = TestPicture("star3");
    ImgParticleStar4 = TestPicture("star4");
    StartDrawLog();
  }

  // Casts every list member to TSpark, so it is only meaningful while the list holds sparks alone.
  static std::vector<TSpark*> Sparks() {
    std::vector<TSpark*> sparks;
    for (const std::shared_ptr<TEntity>& entity : *SparkList) {
      sparks.push_back(static_cast<TSpark*>(entity.get()));
    }
    return sparks;
  }

  // Updates the sparks once and tells whether the star of colour 1 was drawn.
  static bool UpdateAndDraws() {
    // Clearing first means the log shows only this update's draws.
    testmode::ClearDrawLog();
    UpdateSparks();
    return !DrawsOf(ImgParticleStar1).empty();
  }
};

TEST_F(SparkTest, ADelayStartsTheSparkOnThatUpdateAndZeroOrOneOnTheFirst) {
  struct Case {
    Int delay;
    int firstDrawn;
  };
  // Delays 0 and 1 both start on the first update, while 5 starts on the fifth.
  for (Case c : {Case{0, 1}, Case{1, 1}, Case{5, 5}}) {
    SparkList->Clear();
    SpawnSpark(100, 100, 1, 1, 0, c.delay, 50, 0, 1, 1, 0);
    int update = 1;
    while (!UpdateAndDraws()) update++;
    EXPECT_EQ(update, c.firstDrawn) << "delay " << c.delay;
    // Speed 1 at angle 0, damped by 0.99 on the first step, moves x from 100 to 100.99.
    EXPECT_FLOAT_EQ(Sparks()[0]->x, 100.99f) << "it moved on the frame it started";
  }
}

TEST_F(SparkTest, FadesInOverTenFramesAndDrawsItsPulsedAlphaTimesItsOpacity) {
  SpawnSpark(100, 100, 1, 0.5f, 0, 0, 50, 0, 1, 1, 0);
  UpdateAndDraws();
  const testmode::DrawRecord first = DrawsOf(ImgParticleStar1).at(0);
  // On the first frame the fade-in alpha is 0.1 and the pulse adds 0.3 times the sine of 4
  // degrees; opacity 0.5 then halves the sum: (0.1 + 0.0209) * 0.5, about 0.0605.
  const double pulse = 0.3 * std::sin(4 * M_PI / 180);
  EXPECT_NEAR(first.alpha, (0.1 + pulse) * 0.5, 1e-6);
  EXPECT_NEAR(first.scaleX, 1 + pulse, 1e-6);
  EXPECT_EQ(first.blend, kBlendLight);

  TSpark* spark = Sparks()[0];
  // Updates 2 to 9 leave fade_in at 1; the tenth brings alpha to its full 1 and clears fade_in.
  for (int i = 2; i <= 9; i++) UpdateSparks();
  EXPECT_EQ(spark->fade_in, 1);
  UpdateSparks();
  EXPECT_EQ(spark->alpha, 1.0f);
  EXPECT_EQ(spark->fade_in, 0);
}

TEST_F(SparkTest, ALifeOfFiftyIsDrawnOnAHundredAndFiftyUpdatesAndThenLeavesTheList) {
  SpawnSpark(100, 100, 1, 1, 0, 0, 50, 0, 1, 1, 0);
  int drawn = 0;
  // Life 50 keeps the spark in the list and drawn for 150 updates; update 151 removes it.
  for (int update = 1; update <= 151; update++) {
    if (UpdateAndDraws()) drawn++;
    EXPECT_EQ(SparkList->Count(), update <= 150 ? 1 : 0) << "update " << update;
  }
  EXPECT_EQ(drawn, 150);
}

TEST_F(SparkTest, AFallingSparkLaunchedUpRisesStopsAndFallsNoFasterThanTheCap) {
  // Angle -90 launches it upward with gravity on, and life 1000 keeps it from fading during the
  // 300 updates.
  SpawnSpark(100, 300, 1, 1, 1, 0, 1000, -90, 1, 1, 0);
  TSpark* spark = Sparks()[0];
  float lastY = spark->y;
  int turn = 0;
  for (int update = 1; update <= 300; update++) {
    UpdateSparks();
    // turn records the first update on which y stops decreasing; from then on each fall step must
    // stay within the 2.5 cap.
    if (turn == 0 && spark->y >= lastY) turn = update;
    if (turn != 0) {
      EXPECT_LE(spark->y - lastY, 2.5f + 1e-5f) << "update " << update;
    }
    lastY = spark->y;
  }
  EXPECT_NEAR(turn, 34, 1) << "it stops rising after about 33 frames";
  EXPECT_EQ(spark->ys, 2.5f);
}

TEST_F(SparkTest, AFastStreakSlowsToSpeedTwoWhenItsLifeEnds) {
  SpawnSpark(100, 300, 1, 1, 0, 0, 30, 0, 7, 1, 0);
  TSpark* spark = Sparks()[0];
  float lastX = spark->x;
  for (int update = 1; update <= 30; update++) {
    UpdateSparks();
    // The step on update n is 7 * 0.99^n, 6.93 on the first, so the direction decays by 0.99 each
    // update apart from the speed.
    EXPECT_NEAR(spark->x - lastX, 7 * std::pow(0.99, update), 1e-3) << "update " << update;
    lastX = spark->x;
  }
  UpdateSparks();
  EXPECT_EQ(spark->speed_mul, 2.0f) << "the first fade-out frame still moves at full speed";
  lastX = spark->x;
  UpdateSparks();
  // By update 32 the speed is 2 and the damping has run 32 times: 2 * 0.99^32, about 1.45.
  EXPECT_NEAR(spark->x - lastX, 2 * std::pow(0.99, 32), 1e-4);
}

TEST_F(SparkTest, EachColourDrawsItsStarAndAnyOtherValueTheFirst) {
  // Indexed by colour: 0 and 5 fall back to the first star, and 1 to 4 pick their own.
  const TImage* stars[] = {ImgParticleStar1, ImgParticleStar1, ImgParticleStar2,
                           ImgParticleStar3, ImgParticleStar4, ImgParticleStar1};
  for (Int colour = 0; colour <= 5; colour++) {
    SpawnSpark(100, 100, colour, 1, 0, 0, 50, 0, 1, 1, 0);
    EXPECT_EQ(Sparks().back()->particle_image, stars[colour]) << "colour " << colour;
    EXPECT_EQ(Sparks().back()->particleColor, colour);
  }
}

// A list member that leaves the list on its first update.
struct LeavesAtOnce : TEntity {
  int updates = 0;
  Int Update() override {
    updates++;
    // Calling remove during its own Update is what the list walk in the next test has to cope
    // with.
    remove();
    return 0;
  }
};

TEST_F(SparkTest, TheListWalkSurvivesAMemberLeavingAndReachesTheOnesAfterIt) {
  SpawnSpark(100, 100, 1, 1, 0, 0, 50, 0, 1, 1, 0);
  auto leaving = std::make_shared<LeavesAtOnce>();
  leaving->AddLast(SparkList);
  SpawnSpark(200, 100, 1, 1, 0, 0, 50, 0, 1, 1, 0);
  // List order is spark, leaving member, spark, so the leaving one sits between the two sparks.
  EXPECT_EQ(CountEntities(SparkList), 3);

  UpdateAndDraws();
  EXPECT_EQ(leaving->updates, 1);
  EXPECT_EQ(CountEntities(SparkList), 2);
  // Each spark was updated once, so the removal neither skipped nor repeated the member after it.
  for (TSpark* spark : Sparks()) EXPECT_EQ(spark->frame_counter, 1);
  EXPECT_EQ(DrawsOf(ImgParticleStar1).size(), 2u);
}

// One expected group of burst sparks: launch angle and speed as a low bound plus a span, the other
// fields exact.
struct BurstRow {
  float angleLow;
  float angleSpan;
  float speedLow;
  float speedSpan;
  float alpha;
  Int gravity;
  Int life;
  float scale;
  float spin;
};
constexpr BurstRow kLeftFan{-200, 80, 0.3f, 4, 0.68f, 1, 50, 0.7f, 2};
constexpr BurstRow kRightFan{-70, 80, 0.3f, 4, 0.68f, 1, 50, 0.7f, 2};
constexpr BurstRow kLeftStreak{-195, 30, 5, 3, 0.34f, 0, 30, 1.3f, 1};
constexpr BurstRow kRightStreak{-15, 30, 5, 3, 0.34f, 0, 30, 1.3f, 1};

void ExpectBurst(const std::vector<TSpark*>& sparks, const std::vector<BurstRow>& rows) {
  ASSERT_EQ(sparks.size(), rows.size());
  for (size_t i = 0; i < rows.size(); i++) {
    const TSpark& s = *sparks[i];
    const BurstRow& row = rows[i];
    // atan2 on the velocity gives the launch direction in degrees.
    const double angle = std::atan2(s.ys, s.xs) * 180 / M_PI;
    // The angle comes back within (-180, 180]; the launch angle may lie a turn below.
    const double low = row.angleLow, high = row.angleLow + row.angleSpan;
    // Example: a launch at -190 degrees comes back as 170, and 170 - 360 = -190 falls in the left
    // fan's -200 to -120.
    const bool inRange = (angle >= low - 1e-3 && angle <= high + 1e-3) ||
                         (angle - 360 >= low - 1e-3 && angle - 360 <= high + 1e-3);
    EXPECT_TRUE(inRange) << "spark " << i << " angle " << angle;
    EXPECT_GE(s.speed_mul, row.speedLow) << i;
    EXPECT_LT(s.speed_mul, row.speedLow + row.speedSpan) << i;
    EXPECT_EQ(s.real_alpha, row.alpha) << i;
    EXPECT_EQ(s.gravity_on, row.gravity) << i;
    EXPECT_EQ(s.life_time, row.life) << i;
    EXPECT_EQ(s.particleScale, row.scale) << i;
    EXPECT_EQ(s.rots, row.spin) << i;
    EXPECT_EQ(s.delay_frames, 0) << i;
    EXPECT_EQ(s.x, 320.0f) << i;
    EXPECT_EQ(s.y, 240.0f) << i;
    EXPECT_EQ(s.particleColor, 3) << i;
  }
}

TEST_F(SparkTest, ABurstFansOutSevenToEachSideThenTwoStreaksEachWay) {
  SpawnSparkBurst(320, 240, 3);
  // Order counts: the list must hold all seven left fans, then seven right, then the streaks.
  std::vector<BurstRow> rows(7, kLeftFan);
  rows.insert(rows.end(), 7, kRightFan);
  rows.insert(rows.end(), 2, kLeftStreak);
  rows.insert(rows.end(), 2, kRightStreak);
  ExpectBurst(Sparks(), rows);
}

TEST_F(SparkTest, ASmallBurstHasTwoFanSparksAndOneStreakEachWay) {
  SpawnSmallSparkBurst(320, 240, 3);
  ExpectBurst(Sparks(), {kLeftFan, kLeftFan, kRightFan, kRightFan, kLeftStreak, kRightStreak});
}

TEST_F(SparkTest, ABurstDrawsEachSparksAngleThenSpeedThenItsRotation) {
  SeedRandom(5);
  // Replays the burst's draws from the same seed: an angle in the left fan's range, a speed, then
  // a rotation.
  const float angle = RandomFloat() * 80 - 200;
  const float speed = RandomFloat() * 4 + 0.3f;
  const int rotation = RandomInt(0, 360);
  SeedRandom(5);
  SpawnSparkBurst(320, 240, 1);
  const TSpark& first = *Sparks()[0];
  // xs holds only the unit direction, while the speed lives apart in speed_mul.
  EXPECT_FLOAT_EQ(first.xs, static_cast<float>(CosDegrees(angle)));
  EXPECT_EQ(first.speed_mul, speed);
  EXPECT_EQ(first.rot, static_cast<float>(rotation));
}

}  // namespace
